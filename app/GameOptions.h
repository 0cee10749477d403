#pragma once
// The command-line options the window and the headless runner share.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace farm {

struct GameOptions {
    std::string scene = "game";
    std::string dataDir;
    std::string assetDir;
    LogLevel logLevel = LogLevel::Info;
    std::optional<std::string> regime;  // "missions" or "free": start the game as the main menu does
    int level = 1;
    bool autopilot = false;             // the autopilot plays the level instead of a person
    std::optional<std::uint32_t> seed;  // of the random draws; the window picks one when not given
    std::optional<std::string> replay;  // a recorded run to play instead of a person's input
    bool help = false;
};

/// Walks argv for one app: `value` takes the argument after the current one.
class ArgReader {
public:
    explicit ArgReader(const std::vector<std::string>& args) : _args(args) {}
    bool Next() { return ++_at < _args.size(); }
    const std::string& arg() const { return _args[_at]; }
    /// The value after the current argument, or false with `error` set.
    bool Value(std::string& out, std::string& error);

private:
    const std::vector<std::string>& _args;
    size_t _at = static_cast<size_t>(-1);
};

enum class OptionRead { Taken, NotShared, Refused };

/// Reads the current argument if it is one of the shared options.
OptionRead ReadGameOption(ArgReader& reader, GameOptions& options, std::string& error);

/// The usage lines of the shared options.
std::string GameOptionsUsage();

}  // namespace farm
