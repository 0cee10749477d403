/*
 * Turns the runner's arguments into SimOptions and prints its help. ParseSimOptions offers each
 * argument to the shared game options first, then looks it up in the table, fetches a value if the
 * row wants one and lets the row's reader store it. The first bad argument ends parsing with a
 * reason in `error`. Combinations that exclude each other are checked only after the last
 * argument, so their order on the command line does not matter.
 */
#include "SimOptions.h"

#include <algorithm>

#include "OptionNumbers.h"
#include "platform/input/KeyNames.h"

namespace farm {
namespace {

/// Reads an option's value into the options; false with `error` set when the value is bad.
using ReadValue = bool (*)(const std::string& value, SimOptions& o, std::string& error);

/// One option of the runner: its name, the value it wants ("" for a flag), its help line and how
/// its value is read. Usage and parsing both come from the table below: a new option is one row.
struct SimOption {
    const char* name;
    // Besides being shown in the help, this decides whether ParseSimOptions takes the next
    // argument as a value.
    const char* value;
    const char* help;
    ReadValue read;
};

// Sets the reason and returns false, so a reader can refuse in a single return statement.
bool Refuse(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer of
// ReadValue. Each checks its value before storing it, so a refused value leaves the options as
// they were.
const SimOption kSimOptions[] = {
    {"--seconds", "S", "play this many seconds of frames (default: 5)",
     [](const std::string& v, SimOptions& o, std::string& error) {
         double s;
         if (!ParseSecond(v, s)) return Refuse(error, "--seconds wants a number of seconds, got '" + v + "'");
         o.seconds = s;
         return true;
     }},
    {"--frames", "N", "play this many frames instead",
     [](const std::string& v, SimOptions& o, std::string& error) {
         int n;
         // Zero is accepted and still counts as given, because `frames` is an optional.
         if (!ParseInt(v, n) || n < 0) return Refuse(error, "--frames wants a whole number, got '" + v + "'");
         o.frames = n;
         return true;
     }},
    {"--frame-time", "S", "length of one frame in seconds (default: 1/60)",
     [](const std::string& v, SimOptions& o, std::string& error) {
         double s;
         // Zero is refused because time would not advance from frame to frame; exactly 1 is
         // allowed.
         if (!ParseDouble(v, s) || s <= 0 || s > 1)
             return Refuse(error, "--frame-time wants seconds in (0, 1], got '" + v + "'");
         o.frameTime = s;
         return true;
     }},
    {"--pref", "KEY=INT", "set an integer preference entry before the run",
     [](const std::string& v, SimOptions& o, std::string& error) {
         const size_t eq = v.find('=');
         int number = 0;
         // Splits at the first '=', so "level=3" gives the key "level" and the number 3. A missing
         // '=' is tested before the substr, where npos + 1 would wrap to 0 and take the whole text
         // for the number.
         if (eq == std::string::npos || eq == 0 || !ParseInt(v.substr(eq + 1), number))
             return Refuse(error, "--pref wants KEY=INTEGER, got '" + v + "'");
         // A key given twice is kept twice, in command line order.
         o.prefs.emplace_back(v.substr(0, eq), number);
         return true;
     }},
    {"--press", "PATH@T", "at second T of the run, click the button at a scene path, as a player would",
     [](const std::string& v, SimOptions& o, std::string& error) {
         ScriptedPress press;
         // The parser fills `error` itself, so its reason is passed on unchanged.
         if (!ParseScriptedPress(v, press, error)) return false;
         o.presses.push_back(std::move(press));
         return true;
     }},
    {"--hold", "KEY@T0-T1",
     "hold a key from second T0 to T1: any key by name (W, Up, Space, C the camera, B the horn, E get "
     "out...)",
     [](const std::string& v, SimOptions& o, std::string& error) {
         ScriptedHold hold;
         if (!ParseScriptedHold(v, hold, error)) return false;
         o.holds.push_back(std::move(hold));
         return true;
     }},
    {"--touch", "X,Y@T",
     "at second T, tap the screen at X,Y of a 1280x720 frame from its top left (scaled to the screen)",
     [](const std::string& v, SimOptions& o, std::string& error) {
         // A tap is stored as a drag in the same list, so the two kinds keep their order on the
         // command line.
         ScriptedDrag touch;
         if (!ParseScriptedTouch(v, touch, error)) return false;
         o.drags.push_back(touch);
         return true;
     }},
    {"--drag", "X0,Y0-X1,Y1@T0-T1",
     "a finger down at X0,Y0 at second T0, moved evenly to X1,Y1 and lifted at T1 (same frame as --touch; "
     "the same point twice holds a finger still)",
     [](const std::string& v, SimOptions& o, std::string& error) {
         ScriptedDrag drag;
         if (!ParseScriptedDrag(v, drag, error)) return false;
         o.drags.push_back(drag);
         return true;
     }},
    {"--record", "FILE", "write a replay of the run (its start, seed and input, frame by frame) to FILE",
     [](const std::string& v, SimOptions& o, std::string& error) {
         if (v.empty()) return Refuse(error, "--record needs a file");
         o.record = v;
         return true;
     }},
    {"--until", "won|lost|ended",
     "stop once the mission level is won, lost or either (free ride: a task done, or the game lost), within "
     "the run's time",
     [](const std::string& v, SimOptions& o, std::string& error) {
         if (v != "won" && v != "lost" && v != "ended")
             return Refuse(error, "--until wants won, lost or ended, got '" + v + "'");
         o.until = v;
         return true;
     }},
    {"--dump-state", "",
     "print the player state, the driven vehicle (speed in km/h), the level and the free ride's tasks as "
     "JSON",
     [](const std::string&, SimOptions& o, std::string&) {
         // A flag's reader ignores the value, which ParseSimOptions leaves empty.
         o.dumpState = true;
         return true;
     }},
};

// Matches the whole name exactly. The pointer leads into the constant table and stays valid; null
// means that no row has this name.
const SimOption* FindSimOption(const std::string& arg) {
    for (const SimOption& option : kSimOptions)
        if (arg == option.name) return &option;
    return nullptr;
}

}  // namespace

std::string SimUsage() {
    std::string usage =
        "usage: farm-sim [--scene NAME_OR_FILE] [--data-dir DIR] [--assets DIR] [--log-level LEVEL]\n"
        "                [--regime missions|free] [--level N] [OPTION VALUE]... [--help]\n"
        "Plays a scene without a window and prints the engine log.\n" +
        GameOptionsUsage();
    for (const SimOption& option : kSimOptions) {
        std::string left = std::string(option.name) + (*option.value ? " " : "") + option.value;
        // Pads the left column to 24 characters, or to one space past a longer entry. "--frames N"
        // has 10 and is filled up to 24; the --drag entry has 24 already and becomes 25, so its
        // help text does not stick to it.
        left.resize(std::max<size_t>(left.size() + 1, 24), ' ');
        usage += "  " + left + option.help + "\n";
    }
    return usage +
           "--press, --hold, --touch and --drag may be given many times; two drags at once are two fingers\n"
           "(a pinch). A press on a path that names no button stops the run with status 2.\n"
           "Exit status: 0 when the run played and saved, 2 for bad arguments or scene data, 3 when the\n"
           "preferences or the save file could not be written; with --until, 4 when the level ended the\n"
           "other way and 5 when it was still running at the end.\n";
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    ArgReader reader(args);
    while (reader.Next()) {
        // SimOptions derives from GameOptions, so the shared reader writes straight into the same
        // object.
        const OptionRead shared = ReadGameOption(reader, o, error);
        if (shared == OptionRead::Refused) return std::nullopt;
        if (shared == OptionRead::Taken) continue;
        const SimOption* option = FindSimOption(reader.arg());
        if (!option) {
            error = "unknown argument '" + reader.arg() + "' (try --help)";
            return std::nullopt;
        }
        std::string value;
        // The value is read only for rows that want one; otherwise a flag such as --dump-state
        // would swallow the option after it.
        if (*option->value && !reader.Value(value, error)) return std::nullopt;
        if (!option->read(value, o, error)) return std::nullopt;
    }
    // A replay brings its own input, start and length. Options that leave those alone, such as
    // --until and --dump-state, may still go with it.
    if (o.replay && (o.autopilot || o.record || !o.presses.empty() || !o.holds.empty() || !o.drags.empty() ||
                     o.seconds || o.frames || o.seed || o.regime || !o.prefs.empty())) {
        error =
            "--replay plays the recorded run as it was: give it no input, start, seed or length of its own";
        return std::nullopt;
    }
    // Both set the length of the run. With neither given both stay empty, and the caller must
    // apply the default.
    if (o.seconds && o.frames) {
        error = "give --seconds or --frames, not both";
        return std::nullopt;
    }
    return o;
}

}  // namespace farm
