#pragma once
// Command line of the game window.

#include <optional>
#include <string>
#include <vector>

#include "GameOptions.h"
#include "SimOptions.h"

namespace farm {

struct WindowOptions : GameOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
    /// Share of the window's size the world is drawn at; 0 follows the frame time.
    float renderScale = 0;
    /// Given on the command line: it wins over the player's settings for this run.
    bool sizeGiven = false, fullScreenGiven = false, vsyncGiven = false;
    /// Times each drawing pass and tells the milliseconds a frame each took at the end.
    bool profile = false;
    /// Real seconds to play; 0 plays until the window is closed.
    double seconds = 0;
    std::string screenshot;  // PNG written after `seconds`, then the window closes
    /// Clicks, held keys, touches and drags played into the window as a player's (for pictures of play).
    std::vector<ScriptedPress> presses;
    std::vector<ScriptedHold> holds;
    std::vector<ScriptedDrag> drags;  // --touch and --drag
};

/// Parses argv; on a bad argument returns nullopt and sets `error` to a one-line reason.
std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& args, std::string& error);
std::string WindowUsage();

}  // namespace farm
