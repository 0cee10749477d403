#include "WindowOptions.h"

#include "OptionNumbers.h"

namespace farm {
namespace {

/// Smallest and largest window side accepted, in pixels.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

}  // namespace

std::string WindowUsage() {
    return "usage: farm [--scene NAME_OR_FILE] [--width W] [--height H] [--full-screen] [--no-vsync]\n"
           "            [--seconds S] [--screenshot FILE.png] [--data-dir DIR] [--assets DIR]\n"
           "            [--regime missions|free] [--level N] [--log-level info|warning|error|off] [--help]\n"
           "Plays the game in a window (SDL2, OpenGL 3.3).\n"
           "  --scene       scene name under scenes/ or a path to a scene file (default: game)\n"
           "  --width       window width in pixels (default: 1280)\n"
           "  --height      window height in pixels (default: 720)\n"
           "  --full-screen start in full screen (F11 or Alt+Enter toggles it)\n"
           "  --no-vsync    draw as fast as possible (for measuring frame rates)\n"
           "  --seconds     close after this many real seconds (default: play until closed)\n"
           "  --screenshot  after --seconds (default 1), write the window to this PNG and close\n"
           "  --data-dir    folder for the save file and preferences\n"
           "  --assets      folder holding scenes/ and config/\n"
           "  --regime      start the game scene as the main menu does, in that regime\n"
           "  --level       the mission level to start (default: 1)\n"
           "Keys: arrows or WASD drive, space brakes; a game controller's left stick and triggers drive "
           "too.\n";
}

std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& args, std::string& error) {
    WindowOptions o;
    bool secondsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto side = [&](int& out) {
            std::string v;
            if (!value(v)) return false;
            if (!ParseInt(v, out) || out < kMinSide || out > kMaxSide) {
                error = arg + " wants pixels from " + std::to_string(kMinSide) + " to " +
                        std::to_string(kMaxSide) + ", got '" + v + "'";
                return false;
            }
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            if (o.scene.empty()) return error = "--scene needs a name", std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(o.assetDir)) return std::nullopt;
        } else if (arg == "--width") {
            if (!side(o.width)) return std::nullopt;
        } else if (arg == "--height") {
            if (!side(o.height)) return std::nullopt;
        } else if (arg == "--full-screen") {
            o.fullScreen = true;
        } else if (arg == "--no-vsync") {
            o.vsync = false;
        } else if (arg == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.seconds) || o.seconds <= 0)
                return error = "--seconds wants a positive number of seconds, got '" + v + "'", std::nullopt;
            secondsGiven = true;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
            if (o.screenshot.empty()) return error = "--screenshot needs a file name", std::nullopt;
        } else if (arg == "--log-level") {
            if (!value(v)) return std::nullopt;
            if (!Log::ParseLevel(v, o.logLevel))
                return error = "--log-level wants info, warning, error or off, got '" + v + "'", std::nullopt;
        } else if (arg == "--regime") {
            if (!value(v)) return std::nullopt;
            if (v != "missions" && v != "free")
                return error = "--regime wants missions or free, got '" + v + "'", std::nullopt;
            o.regime = v;
        } else if (arg == "--level") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.level) || o.level < 1 || o.level > 30)
                return error = "--level wants a level from 1 to 30, got '" + v + "'", std::nullopt;
        } else {
            error = "unknown argument '" + arg + "' (try --help)";
            return std::nullopt;
        }
    }
    if (!o.screenshot.empty() && !secondsGiven) o.seconds = 1;
    return o;
}

}  // namespace farm
