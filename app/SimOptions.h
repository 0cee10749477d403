#pragma once
// Command line of the headless runner.

#include <optional>
#include <string>
#include <vector>

#include "GameOptions.h"

namespace farm {

struct SimOptions : GameOptions {
    std::optional<double> seconds;
    std::optional<int> frames;
    double frameTime = 1.0 / 60.0;
    bool dumpState = false;
    std::vector<std::pair<std::string, int>> prefs;  // integer preference entries set before the run
};

/// Parses argv; on a bad argument returns nullopt and sets `error` to a one-line reason.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
std::string SimUsage();

}  // namespace farm
