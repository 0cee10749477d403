/*
 * Picks the folder of read-only game data by probing for config/app.json beside the running
 * program, and falls back to the installed folder without probing it.
 */
#include "platform/core/AssetDirectory.h"

#include <array>
#include <cstdlib>
#include <system_error>

#ifndef FARM_INSTALLED_ASSET_DIR
#define FARM_INSTALLED_ASSET_DIR "/usr/share/games/farm"
#endif

namespace farm {
namespace {

bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_regular_file(dir / "config" / "app.json", ec);
}

}  // namespace

// For programDir /opt/farm/bin the candidates are /opt/farm/bin/farm-data, then
// /opt/farm/share/games/farm; an empty programDir skips both.
std::string FindAssetDir(const std::filesystem::path& programDir, const std::filesystem::path& installedDir) {
    if (!programDir.empty()) {
        const std::array<std::filesystem::path, 2> besideProgram = {
            programDir / "farm-data", programDir.parent_path() / "share" / "games" / "farm"};
        for (const auto& dir : besideProgram)
            if (HoldsAssets(dir)) return dir.lexically_normal().string();
    }
    return installedDir.string();
}

// On Linux /proc/self/exe links to the running executable. Where it can't be read, the empty
// result sends FindAssetDir straight to the installed folder.
std::filesystem::path RunningProgramDir() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
}

std::string DefaultAssetDir() {
    if (const char* env = std::getenv("FARM_ASSETS"); env && *env) return env;
    return FindAssetDir(RunningProgramDir(), FARM_INSTALLED_ASSET_DIR);
}

}  // namespace farm
