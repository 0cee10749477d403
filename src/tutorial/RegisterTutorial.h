#pragma once

namespace farm {

void RegisterTutorialComponents();

}  // namespace farm
