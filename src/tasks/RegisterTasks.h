#pragma once

namespace farm {
/// Registers the task components with the component registry.
void RegisterTasksComponents();
}  // namespace farm
