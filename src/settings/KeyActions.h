#pragma once

namespace farm {

/// The game's rebindable actions, after the engine's driving ones: one row each in KeyActions.cpp.
void RegisterKeyActions();

}  // namespace farm
