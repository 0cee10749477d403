#pragma once
// Command line of the headless runner.

#include <optional>
#include <string>
#include <vector>

#include "GameOptions.h"

namespace farm {

/// A click on the button at a scene path, `at` seconds into the run.
struct ScriptedPress {
    std::string path;
    double at = 0;
};

/// A key (by the window's key names) held from `from` to `to` seconds into the run.
struct ScriptedHold {
    std::string key;
    double from = 0;
    double to = 0;
};

/// A finger on the screen from `from` to `to` (pixels of a 1280x720 frame, from its top-left
/// corner, as a screenshot reads) between seconds `t0` and `t1`, moving evenly; a touch is a drag
/// that stays put, lifted one frame after it went down.
struct ScriptedDrag {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double t0 = 0, t1 = 0;
};
inline constexpr double kScriptWidth = 1280, kScriptHeight = 720;

/// "PATH@T": a click at second T; false with `error` set when the text is not of that form.
bool ParseScriptedPress(const std::string& text, ScriptedPress& press, std::string& error);
/// "KEY@T0-T1": a key held from second T0 to T1; false with `error` set otherwise.
bool ParseScriptedHold(const std::string& text, ScriptedHold& hold, std::string& error);
/// "X,Y@T": a tap; "X0,Y0-X1,Y1@T0-T1": a drag. False with `error` set otherwise.
bool ParseScriptedTouch(const std::string& text, ScriptedDrag& touch, std::string& error);
bool ParseScriptedDrag(const std::string& text, ScriptedDrag& drag, std::string& error);

struct SimOptions : GameOptions {
    std::optional<double> seconds;
    std::optional<int> frames;
    double frameTime = 1.0 / 60.0;
    bool dumpState = false;
    std::optional<std::string> record;               // write the run's replay to this file
    std::optional<std::string> until;                // "won", "lost" or "ended": stop when the level does
    std::vector<std::pair<std::string, int>> prefs;  // integer preference entries set before the run
    std::vector<ScriptedPress> presses;
    std::vector<ScriptedHold> holds;
    std::vector<ScriptedDrag> drags;  // --touch and --drag
};

/// Parses argv; on a bad argument returns nullopt and sets `error` to a one-line reason.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
std::string SimUsage();

}  // namespace farm
