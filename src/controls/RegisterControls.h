#pragma once

namespace farm {

void RegisterControlsComponents();

}  // namespace farm
