/*
 * Turns command-line words into a GameOptions, one option per call. The caller steps an ArgReader
 * with Next and hands it to ReadGameOption, which matches the current word, takes a value through
 * ArgReader::Value where the option has one, and checks it. The result says whether the word was
 * used, is not one of these options, or was wrong, with the reason in `error`.
 */
#include "GameOptions.h"

#include "OptionNumbers.h"
#include "session/Levels.h"

namespace farm {

// Success leaves the reader standing on the value, so the following Next() goes past it. When
// nothing follows, the reader stays where it was.
bool ArgReader::Value(std::string& out, std::string& error) {
    if (_at + 1 >= _args.size()) {
        error = arg() + " needs a value";
        return false;
    }
    out = _args[++_at];
    return true;
}

OptionRead ReadGameOption(ArgReader& reader, GameOptions& o, std::string& error) {
    const std::string arg = reader.arg();
    auto refuse = [&](std::string reason) {
        error = std::move(reason);
        return OptionRead::Refused;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
        o.help = true;
    } else if (arg == "--scene") {
        if (!reader.Value(o.scene, error)) return OptionRead::Refused;
        if (o.scene.empty()) return refuse("--scene needs a name");
    } else if (arg == "--data-dir") {
        if (!reader.Value(o.dataDir, error)) return OptionRead::Refused;
    } else if (arg == "--assets") {
        if (!reader.Value(o.assetDir, error)) return OptionRead::Refused;
    } else if (arg == "--log-level") {
        if (!reader.Value(v, error)) return OptionRead::Refused;
        if (!Log::ParseLevel(v, o.logLevel))
            return refuse("--log-level wants debug, info, warning, error or off, got '" + v + "'");
    } else if (arg == "--autopilot") {
        o.autopilot = true;
    } else if (arg == "--seed") {
        if (!reader.Value(v, error)) return OptionRead::Refused;
        std::uint32_t seed = 0;
        // from_chars reads no sign for an unsigned type and the whole text must be used, so "-1",
        // "12x" and "4294967296" are all refused.
        if (!ParseUnsigned(v, seed))
            return refuse("--seed wants a whole number from 0 to 4294967295, got '" + v + "'");
        o.seed = seed;
    } else if (arg == "--replay") {
        if (!reader.Value(v, error)) return OptionRead::Refused;
        if (v.empty()) return refuse("--replay needs a file");
        o.replay = v;
    } else if (arg == "--regime") {
        if (!reader.Value(v, error)) return OptionRead::Refused;
        if (v != "missions" && v != "free") return refuse("--regime wants missions or free, got '" + v + "'");
        o.regime = v;
    } else if (arg == "--level") {
        if (!reader.Value(v, error)) return OptionRead::Refused;
        // ParseInt writes straight into o.level, so after a refusal it may hold the rejected
        // number; the options are not to be used then.
        if (!ParseInt(v, o.level) || o.level < 1 || o.level > kLevelCount)
            return refuse("--level wants a level from 1 to " + std::to_string(kLevelCount) + ", got '" + v +
                          "'");
        // Filled only when still empty, so the order of the two options doesn't matter: `--regime
        // free --level 3` keeps free, and `--level 3 --regime free` sets missions here and then
        // replaces it.
        if (!o.regime) o.regime = "missions";  // a level is played in the Missions regime
    } else {
        // Neither the reader nor `error` has been touched, so the caller can try the same word
        // against its own options.
        return OptionRead::NotShared;
    }
    return OptionRead::Taken;
}

// The defaults named here (game, 1, info) repeat the initial values in GameOptions and have to
// change with them.
std::string GameOptionsUsage() {
    return "  --scene       scene name under scenes/ or a path to a scene file (default: game;\n"
           "                the window starts at the menu unless --regime is given)\n"
           "  --regime      start the game scene as the main menu does, in that regime (missions|free)\n"
           "  --level       the mission level to start, in the Missions regime unless --regime says\n"
           "                otherwise (default: 1)\n"
           "  --autopilot   the autopilot plays the level (or the free ride), through the input only\n"
           "  --seed        seed of the game's random draws (which task a giver offers, ...);\n"
           "                the same seed and input play the same run\n"
           "  --replay      play a recorded run (its scene, regime, level, seed and input) from a file;\n"
           "                a replay from another version of the game is refused\n"
           "  --data-dir    folder for the save file and preferences\n"
           "  --assets      folder holding scenes/ and config/ (default: $FARM_ASSETS, else farm-data\n"
           "                next to the program, else the installed data folder)\n"
           "  --log-level   debug, info (the default), warning, error or off\n";
}

}  // namespace farm
