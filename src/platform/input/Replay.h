#pragma once
// A recorded run: what it needs to start the same way (the game's version, the random seed, the
// scene, regime and level, copies of the data files it started from) and, frame by frame, the
// frame time and the input fed before that frame. Stored as a compact binary file; reading trusts
// nothing in it (every size is capped and checked against what is left).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

namespace farm {

/// What a replay may hold: far above any real run (an hour at 60 frames a second is 216 000
/// frames), low enough that a damaged size can't make the reader take the machine's memory.
inline constexpr std::uint32_t kReplayMaxFrames = 10'000'000;
inline constexpr std::uint16_t kReplayMaxEventsPerFrame = 4096;

struct ReplayFrame {
    double frameTime = 0;
    std::vector<InputEvent> events;
};

/// A file of the data folder as the run found it (the save, the preferences).
struct ReplayDataFile {
    std::string name;
    std::string bytes;
};

struct Replay {
    std::string gameVersion;
    std::uint32_t seed = 0;
    std::string scene;
    std::string regime;  // "missions", "free", or empty when the scene was given alone
    int level = 1;
    std::vector<ReplayDataFile> dataFiles;
    std::vector<ReplayFrame> frames;
};

/// The file's bytes.
std::string EncodeReplay(const Replay& replay);
/// The replay in `bytes`; nullopt with `error` saying what is wrong and at which byte.
std::optional<Replay> DecodeReplay(const std::string& bytes, std::string& error);

/// Written whole or not at all; false with `error` set.
bool WriteReplayFile(const std::string& path, const Replay& replay, std::string& error);
/// nullopt with a one-line `error` naming the file, what is wrong and the byte offset.
std::optional<Replay> ReadReplayFile(const std::string& path, std::string& error);

}  // namespace farm
