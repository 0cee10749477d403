#pragma once

namespace farm {

void RegisterDairyComponents();

}  // namespace farm
