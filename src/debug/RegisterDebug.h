#pragma once

namespace farm {

void RegisterDebugComponents();

}  // namespace farm
