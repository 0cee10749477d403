#include "SimOptions.h"

#include "OptionNumbers.h"

namespace farm {

std::string SimUsage() {
    return "usage: farm-sim [--scene NAME_OR_FILE] [--seconds S | --frames N] [--frame-time S]\n"
           "                [--data-dir DIR] [--assets DIR] [--log-level info|warning|error|off]\n"
           "                [--regime missions|free] [--level N] [--pref KEY=INT]... [--dump-state] "
           "[--help]\n"
           "Plays a scene without a window and prints the engine log.\n" +
           GameOptionsUsage() +
           "  --seconds     play this many seconds of frames (default: 5)\n"
           "  --frames      play this many frames instead\n"
           "  --frame-time  length of one frame in seconds (default: 1/60)\n"
           "  --pref        set an integer preference entry before the run\n"
           "  --dump-state  print the player state as JSON at the end\n";
}

namespace {

// The runner's own options; false with `error` set when the argument is bad or unknown.
bool ReadSimOption(ArgReader& reader, SimOptions& o, std::string& error) {
    const std::string arg = reader.arg();
    auto refuse = [&](std::string reason) {
        error = std::move(reason);
        return false;
    };
    std::string v;
    if (arg == "--dump-state") {
        o.dumpState = true;
        return true;
    }
    if (arg != "--seconds" && arg != "--frames" && arg != "--frame-time" && arg != "--pref")
        return refuse("unknown argument '" + arg + "' (try --help)");
    if (!reader.Value(v, error)) return false;
    if (arg == "--seconds") {
        double s;
        if (!ParseDouble(v, s) || s < 0)
            return refuse("--seconds wants a number of seconds, got '" + v + "'");
        o.seconds = s;
    } else if (arg == "--frames") {
        int n;
        if (!ParseInt(v, n) || n < 0) return refuse("--frames wants a whole number, got '" + v + "'");
        o.frames = n;
    } else if (arg == "--frame-time") {
        double s;
        if (!ParseDouble(v, s) || s <= 0 || s > 1)
            return refuse("--frame-time wants seconds in (0, 1], got '" + v + "'");
        o.frameTime = s;
    } else {
        const size_t eq = v.find('=');
        int number = 0;
        if (eq == std::string::npos || eq == 0 || !ParseInt(v.substr(eq + 1), number))
            return refuse("--pref wants KEY=INTEGER, got '" + v + "'");
        o.prefs.emplace_back(v.substr(0, eq), number);
    }
    return true;
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    ArgReader reader(args);
    while (reader.Next()) {
        const OptionRead shared = ReadGameOption(reader, o, error);
        if (shared == OptionRead::Refused) return std::nullopt;
        if (shared == OptionRead::NotShared && !ReadSimOption(reader, o, error)) return std::nullopt;
    }
    if (o.seconds && o.frames) {
        error = "give --seconds or --frames, not both";
        return std::nullopt;
    }
    return o;
}

}  // namespace farm
