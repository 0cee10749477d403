#pragma once
// What the window and the headless runner both do around their first scene.

#include <string>

namespace farm {

class Engine;

/// Reads the game's configuration and layers and points the data directory (if given) at `dataDir`.
bool PrepareEngine(Engine& engine, const std::string& dataDir, std::string& error);

/// What the main menu's start does: the player state comes up in the menu, the regime ("free" or
/// "missions") and level are set and saved; the caller then loads the game scene.
bool StartFromMenu(Engine& engine, const std::string& regime, int level, std::string& error);

}  // namespace farm
