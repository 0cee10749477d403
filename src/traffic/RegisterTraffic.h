#pragma once

namespace farm {

void RegisterTrafficComponents();

}  // namespace farm
