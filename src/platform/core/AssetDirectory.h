#pragma once

#include <filesystem>
#include <string>

namespace farm {

/// Where a program finds the game's read-only data (scenes/, models/, config/). In order:
/// `$FARM_ASSETS`; a `farm-data` folder next to the program (the build tree links its bin/ to the
/// source folder this way); `../share/games/farm` beside the program's folder (an install under
/// any prefix); the folder the build was configured to install into. A folder counts when it holds
/// config/app.json; when none does, the installed folder is returned, so the error names it.
std::string DefaultAssetDir();

/// The search itself, with the program's folder and the installed folder given.
std::string FindAssetDir(const std::filesystem::path& programDir, const std::filesystem::path& installedDir);

/// The folder holding the running program, or empty when the system does not tell.
std::filesystem::path RunningProgramDir();

}  // namespace farm
