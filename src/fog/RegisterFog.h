#pragma once

namespace farm {

void RegisterFogComponents();

}  // namespace farm
