#pragma once

namespace farm {

void RegisterFieldsComponents();

}  // namespace farm
