#pragma once

namespace farm {

void RegisterWalkingComponents();

}  // namespace farm
