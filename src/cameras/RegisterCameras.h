#pragma once

namespace farm {

void RegisterCamerasComponents();

}  // namespace farm
