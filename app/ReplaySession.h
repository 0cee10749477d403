#pragma once
// What the window and the headless runner do around a replay: the copies of the data files a run
// starts from, a private data folder to play a replay in (so the player's save and preferences are
// never written by one), the check that a replay is this game's, and the window's folder of
// recordings.

#include <optional>
#include <string>
#include <utility>

#include "GameOptions.h"
#include "platform/input/Replay.h"

namespace farm {

class InputSystem;
class PlaybackDataFolder;

/// This build's version, as replays record it.
std::string GameVersion();

/// The data folder's save and preference files as they are now; false with `error` set.
bool CopyDataFiles(const std::string& dataDir, Replay& replay, std::string& error);

/// Reads a replay to play: nullopt with a one-line `error` when it can't be read, is damaged or
/// was made by another version of the game.
std::optional<Replay> ReadPlayableReplay(const std::string& path, std::string& error);

/// The replay's start (scene, regime, level, seed) in place of the command line's; false with
/// `error` set when the replay names no regime or level this game has.
bool TakeReplayStart(const Replay& replay, const std::string& path, GameOptions& options, std::string& error);

/// All a replay needs before the engine starts: read as ReadPlayableReplay reads it, its start
/// taken into `options`, and `options`' data folder pointed at a private copy of its files in
/// `folder`; nullopt with a one-line `error` when any of it fails.
std::optional<Replay> OpenReplay(const std::string& path, GameOptions& options, PlaybackDataFolder& folder,
                                 std::string& error);

/// Feeds a frame's recorded input; the recorded screen size goes to the cameras too, so rays from
/// the screen (the winch's aim) meet the world as they did in the recorded run.
void FeedReplayFrame(const ReplayFrame& frame, InputSystem& input);

/// The screen size the replay's run first had, if it says: a window plays it back at that size,
/// so the widgets are where the recorded clicks went.
std::optional<std::pair<int, int>> RecordedScreenSize(const Replay& replay);

/// The one-line error for a replay whose scene can't be loaded.
std::string ReplaySceneMissing(const std::string& path, const std::string& scene, const std::string& why);

/// The header of a new recording of the run `options` start, with copies of the data files.
bool BeginRecording(const GameOptions& options, std::uint32_t seed, Replay& replay, std::string& error);

/// A fresh folder holding the replay's copies of the data files, removed with this object.
class PlaybackDataFolder {
public:
    PlaybackDataFolder() = default;
    ~PlaybackDataFolder();
    PlaybackDataFolder(const PlaybackDataFolder&) = delete;
    PlaybackDataFolder& operator=(const PlaybackDataFolder&) = delete;

    bool Create(const Replay& replay, std::string& error);
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

/// Where the window keeps its recordings: replays/ in the data folder.
std::string RecordingsFolder(const std::string& dataDir);
/// A new recording's path in that folder, named after the time.
std::string NewRecordingPath(const std::string& dataDir);
/// Deletes the oldest recordings there until `keep` remain.
void KeepNewestRecordings(const std::string& dataDir, int keep);

}  // namespace farm
