/*
 * Turns the window program's arguments into WindowOptions and holds its help text.
 * ParseWindowOptions hands each argument to the shared game options and, when they do not know it,
 * to ReadWindowOption, which stores it or sets `error`. Parsing stops at the first refusal and the
 * half-filled options are dropped. Defaults that depend on several options, namely the closing
 * time and the scene, are settled after the loop, once everything given is known.
 */
#include "WindowOptions.h"

#include <cctype>

#include "OptionNumbers.h"

namespace farm {
namespace {

/// Smallest and largest window side accepted, in pixels.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// Ignores case, so "Shot.PNG" passes. A bare ".png" has four characters and is refused, while
// "a.png" is the shortest name accepted; the length check also keeps size() - 4 from wrapping.
bool EndsWithPng(const std::string& name) {
    if (name.size() < 5) return false;  // a name, not only the extension
    std::string end = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which a plain char outside ASCII may have, hence
    // the cast.
    for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
    return end == ".png";
}

}  // namespace

// The window's options are written out by hand here, so a new branch in ReadWindowOption needs its
// own lines in this text. The shared options come from GameOptionsUsage.
std::string WindowUsage() {
    return "usage: farm [--scene NAME_OR_FILE] [--width W] [--height H] [--full-screen] [--no-vsync]\n"
           "            [--render-scale S] [--profile]\n"
           "            [--seconds S] [--screenshot FILE.png] [--data-dir DIR] [--assets DIR]\n"
           "            [--regime missions|free] [--level N] [--log-level debug|info|warning|error|off] "
           "[--help]\n"
           "Plays the game in a window (SDL2, OpenGL 3.3), from the menu unless a scene or a regime is\n"
           "given.\n" +
           GameOptionsUsage() +
           "  --width       window width in pixels (default: the settings page's, else 1280)\n"
           "  --height      window height in pixels (default: the settings page's, else 720)\n"
           "  --full-screen start in full screen (F11 or Alt+Enter toggles it)\n"
           "  --no-vsync    draw as fast as possible (for measuring frame rates)\n"
           "  --render-scale  draw the world at this share of the window's size, 0.25 to 1 (default:\n"
           "                smaller while frames are slow, so a software renderer stays smooth)\n"
           "  --profile     time each drawing pass (shadow, terrain, each mesh, widgets...) and tell\n"
           "                the milliseconds a frame each took at the end (frames are slower meanwhile)\n"
           "  --seconds     close after this many real seconds (default: play until closed)\n"
           "  --screenshot  after --seconds (default 1), write the window to this PNG and close\n"
           "  --press PATH@T      at second T, click the button at a scene path (may repeat)\n"
           "  --hold KEY@T0-T1    hold any key by name (W, arrows, Space, C, B, N...) from\n"
           "                      second T0 to T1 (may repeat)\n"
           "  --touch X,Y@T       at second T, tap at X,Y of a 1280x720 frame from its top left (may "
           "repeat)\n"
           "  --drag X0,Y0-X1,Y1@T0-T1  a finger moved evenly from X0,Y0 to X1,Y1 between seconds T0\n"
           "                      and T1 (may repeat; two at once are a pinch)\n"
           "Every run is recorded into replays/ in the data folder (the last ten are kept); --replay\n"
           "plays one back and closes the window at its end.\n"
           "Keys: arrows or WASD drive, space brakes, C changes the view (the mouse wheel zooms, a drag\n"
           "turns the orbit view), E gets out to walk and back in; a game controller's left stick and\n"
           "triggers drive too.\n";
}

namespace {

// The window's own options; false with `error` set when the argument is bad or unknown.
bool ReadWindowOption(ArgReader& reader, WindowOptions& o, bool& secondsGiven, std::string& error) {
    const std::string arg = reader.arg();
    // Lets a branch set the reason and leave with false in one statement.
    auto refuse = [&](std::string reason) {
        error = std::move(reason);
        return false;
    };
    std::string v;
    if (arg == "--full-screen") {
        // The second field records that the option was given, which the value alone could not tell
        // from a default.
        o.fullScreen = o.fullScreenGiven = true;
    } else if (arg == "--no-vsync") {
        o.vsync = false;
        o.vsyncGiven = true;
    } else if (arg == "--profile") {
        o.profile = true;
    } else if (arg == "--width" || arg == "--height") {
        if (!reader.Value(v, error)) return false;
        // The reference lets both options share one range check. The number is parsed straight
        // into the options, which is harmless on a refusal because the caller then returns
        // nothing.
        int& side = arg == "--width" ? o.width : o.height;
        // One flag serves both sides, so it is set even when only --width or only --height was
        // given.
        o.sizeGiven = true;
        if (!ParseInt(v, side) || side < kMinSide || side > kMaxSide)
            return refuse(arg + " wants pixels from " + std::to_string(kMinSide) + " to " +
                          std::to_string(kMaxSide) + ", got '" + v + "'");
    } else if (arg == "--render-scale") {
        if (!reader.Value(v, error)) return false;
        double scale = 0;
        // Both ends are allowed. The check is made on the double, before it is narrowed to float.
        if (!ParseDouble(v, scale) || scale < 0.25 || scale > 1)
            return refuse("--render-scale wants a share from 0.25 to 1, got '" + v + "'");
        o.renderScale = float(scale);
    } else if (arg == "--seconds") {
        if (!reader.Value(v, error)) return false;
        if (!ParseDouble(v, o.seconds) || o.seconds <= 0)
            return refuse("--seconds wants a positive number of seconds, got '" + v + "'");
        // Kept apart from the number itself, so the screenshot default further down knows whether
        // to step in.
        secondsGiven = true;
    } else if (arg == "--press") {
        ScriptedPress press;
        // The order matters: Value has to fill `v` before the parser reads it, and a failure of
        // either has already set `error`.
        if (!reader.Value(v, error) || !ParseScriptedPress(v, press, error)) return false;
        o.presses.push_back(std::move(press));
    } else if (arg == "--hold") {
        ScriptedHold hold;
        if (!reader.Value(v, error) || !ParseScriptedHold(v, hold, error)) return false;
        o.holds.push_back(std::move(hold));
    } else if (arg == "--touch" || arg == "--drag") {
        ScriptedDrag drag;
        if (!reader.Value(v, error)) return false;
        // Both forms fill the same ScriptedDrag; the option's name only picks the parser.
        if (!(arg == "--touch" ? ParseScriptedTouch(v, drag, error) : ParseScriptedDrag(v, drag, error)))
            return false;
        o.drags.push_back(drag);
    } else if (arg == "--screenshot") {
        if (!reader.Value(o.screenshot, error)) return false;
        if (o.screenshot.empty()) return refuse("--screenshot needs a file name");
        if (!EndsWithPng(o.screenshot))
            return refuse("--screenshot writes PNG files only: give a name ending in .png, got '" +
                          o.screenshot + "'");
    } else {
        // Reached only when the shared reader did not know the argument either, so it is unknown
        // to the whole program.
        return refuse("unknown argument '" + arg + "' (try --help)");
    }
    return true;
}

}  // namespace

std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& args, std::string& error) {
    WindowOptions o;
    // Once cleared, a scene still empty after the loop means that none was given.
    o.scene.clear();  // the window's own default follows below
    bool secondsGiven = false;
    ArgReader reader(args);
    while (reader.Next()) {
        const OptionRead shared = ReadGameOption(reader, o, error);
        if (shared == OptionRead::Refused) return std::nullopt;
        // An argument the shared reader has taken passes both tests, and the loop goes on to the
        // next one.
        if (shared == OptionRead::NotShared && !ReadWindowOption(reader, o, secondsGiven, error))
            return std::nullopt;
    }
    // Refuses whatever would change the recorded run. --seconds and --screenshot are not in the
    // list, so a replay can still be cut short or captured.
    if (o.replay &&
        (o.autopilot || !o.presses.empty() || !o.holds.empty() || !o.drags.empty() || o.seed || o.regime)) {
        error = "--replay plays the recorded run as it was: give it no input, start or seed of its own";
        return std::nullopt;
    }
    // "--screenshot a.png" alone closes after one second; with "--seconds 3" anywhere on the line
    // it stays at 3.
    if (!o.screenshot.empty() && !secondsGiven) o.seconds = 1;
    // A player starts at the menu; a regime given on the command line goes straight into the game.
    if (o.scene.empty()) o.scene = o.regime ? "game" : "menu";
    return o;
}

}  // namespace farm
