#pragma once

namespace farm {

void RegisterSoundComponents();

}  // namespace farm
