#pragma once

namespace farm {

/// Makes NavMeshSurface known to scene data.
void RegisterNavComponents();

}  // namespace farm
