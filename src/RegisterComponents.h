#pragma once

namespace farm {

/// Registers every component type the scenes may name. Idempotent.
void RegisterComponents();

}  // namespace farm
