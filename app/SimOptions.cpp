#include "SimOptions.h"

#include "OptionNumbers.h"

namespace farm {
namespace {}  // namespace

std::string SimUsage() {
    return "usage: farm-sim [--scene NAME_OR_FILE] [--seconds S | --frames N] [--frame-time S]\n"
           "                [--data-dir DIR] [--assets DIR] [--log-level info|warning|error|off]\n"
           "                [--regime missions|free] [--level N] [--pref KEY=INT]... [--dump-state] "
           "[--help]\n"
           "Plays a scene without a window and prints the engine log.\n"
           "  --scene       scene name under scenes/ or a path to a scene file (default: game)\n"
           "  --seconds     play this many seconds of frames (default: 5)\n"
           "  --frames      play this many frames instead\n"
           "  --frame-time  length of one frame in seconds (default: 1/60)\n"
           "  --data-dir    folder for the save file and preferences\n"
           "  --assets      folder holding scenes/ and config/\n"
           "  --regime      start the game scene as the main menu does, in that regime\n"
           "  --level       the mission level to start (default: 1)\n"
           "  --pref        set an integer preference entry before the run\n"
           "  --dump-state  print the player state as JSON at the end\n";
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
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
        } else if (arg == "--seconds") {
            double s;
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, s) || s < 0)
                return error = "--seconds wants a number of seconds, got '" + v + "'", std::nullopt;
            o.seconds = s;
        } else if (arg == "--frames") {
            int n;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, n) || n < 0)
                return error = "--frames wants a whole number, got '" + v + "'", std::nullopt;
            o.frames = n;
        } else if (arg == "--frame-time") {
            double s;
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, s) || s <= 0 || s > 1)
                return error = "--frame-time wants seconds in (0, 1], got '" + v + "'", std::nullopt;
            o.frameTime = s;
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
        } else if (arg == "--dump-state") {
            o.dumpState = true;
        } else if (arg == "--pref") {
            if (!value(v)) return std::nullopt;
            const size_t eq = v.find('=');
            int number = 0;
            if (eq == std::string::npos || eq == 0 || !ParseInt(v.substr(eq + 1), number))
                return error = "--pref wants KEY=INTEGER, got '" + v + "'", std::nullopt;
            o.prefs.emplace_back(v.substr(0, eq), number);
        } else {
            error = "unknown argument '" + arg + "' (try --help)";
            return std::nullopt;
        }
    }
    if (o.seconds && o.frames) {
        error = "give --seconds or --frames, not both";
        return std::nullopt;
    }
    return o;
}

}  // namespace farm
