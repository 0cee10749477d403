#pragma once
// Command line of the headless runner.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace farm {

struct SimOptions {
    std::string scene = "game";
    std::string dataDir;
    std::string assetDir;
    std::optional<double> seconds;
    std::optional<int> frames;
    double frameTime = 1.0 / 60.0;
    LogLevel logLevel = LogLevel::Info;
    bool help = false;
    std::optional<std::string> regime;  // "missions" or "free": start the game as the main menu does
    int level = 1;
    bool dumpState = false;
    std::vector<std::pair<std::string, int>> prefs;  // integer preference entries set before the run
};

/// Parses argv; on a bad argument returns nullopt and sets `error` to a one-line reason.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
std::string SimUsage();

}  // namespace farm
