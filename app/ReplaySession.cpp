/*
 * Prepares a recorded run for playing and a new one for recording. To play, OpenReplay reads and
 * checks the file, puts its start into the options and unpacks its data files into a temporary
 * folder; FeedReplayFrame then passes on the input frame by frame. To record, BeginRecording fills
 * in the start and copies the data files, so it has to run before the game changes them. The
 * remaining functions name the recordings and limit how many are kept.
 */
#include "ReplaySession.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "session/Levels.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

// NewRecordingPath writes this extension and KeepNewestRecordings looks for it; files with another
// extension are neither counted nor deleted.
constexpr const char* kRecordingExtension = ".farmreplay";

/// The save, its backup and the preferences; not the copies put aside as damaged, nor half-written
/// temporaries.
bool IsDataFile(const fs::directory_entry& entry) {
    // Only the last extension counts: "a.json.bak" is taken as ".bak", while "a.json.tmp" is left
    // out.
    const std::string ext = entry.path().extension().string();
    std::error_code ec;
    return entry.is_regular_file(ec) && (ext == ".json" || ext == ".dat" || ext == ".bak");
}

}  // namespace

std::string GameVersion() {
    return FARM_GAME_VERSION;
}

bool CopyDataFiles(const std::string& dataDir, Replay& replay, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> paths;
    // With `ec` a folder that can't be opened gives an empty loop instead of an exception, so the
    // replay then simply has no data files.
    for (const auto& entry : fs::directory_iterator(dataDir, ec))
        if (IsDataFile(entry)) paths.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same files land in the replay in the same
    // order.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        // Just the file name is stored, because playback puts the file in a different folder.
        ReplayDataFile file{path.filename().string(), {}};
        if (!files::ReadAll(path.string(), file.bytes, &error)) return false;
        replay.dataFiles.push_back(std::move(file));
    }
    return true;
}

std::optional<Replay> ReadPlayableReplay(const std::string& path, std::string& error) {
    auto replay = ReadReplayFile(path, error);
    // The versions are compared as plain text, so any difference at all refuses the replay.
    if (replay && replay->gameVersion != GameVersion()) {
        error = "replay '" + path + "' was recorded by version " + replay->gameVersion +
                " of the game, this is " + GameVersion();
        return std::nullopt;
    }
    return replay;
}

// Both checks come before the first assignment, so a refused replay leaves `options` as they were.
// An empty regime is accepted: it stands for a run started without one.
bool TakeReplayStart(const Replay& replay, const std::string& path, GameOptions& options,
                     std::string& error) {
    if (!replay.regime.empty() && replay.regime != "missions" && replay.regime != "free") {
        error = "replay '" + path + "' names no regime this game has ('" + replay.regime + "')";
        return false;
    }
    if (replay.level > kLevelCount) {
        error = "replay '" + path + "' is for level " + std::to_string(replay.level) +
                ", which this game has not";
        return false;
    }
    options.scene = replay.scene;
    // The reverse of BeginRecording, which stores a missing regime as an empty string.
    options.regime = replay.regime.empty() ? std::nullopt : std::optional(replay.regime);
    options.level = replay.level;
    options.seed = replay.seed;
    // Switched off so that the recorded input alone drives the run.
    options.autopilot = false;
    return true;
}

std::optional<Replay> OpenReplay(const std::string& path, GameOptions& options, PlaybackDataFolder& folder,
                                 std::string& error) {
    std::optional<Replay> replay = ReadPlayableReplay(path, error);
    // The order matters: the folder is made last, so a replay that is unreadable or refused leaves
    // nothing on disk. The options then point into `folder`, which therefore has to outlive the
    // run.
    if (!replay || !TakeReplayStart(*replay, path, options, error) || !folder.Create(*replay, error))
        return std::nullopt;
    options.dataDir = folder.path();
    return replay;
}

void FeedReplayFrame(const ReplayFrame& frame, InputSystem& input) {
    for (const InputEvent& event : frame.events) {
        // Applied first, because the camera's size is then read back from `input`.
        input.Apply(event);
        if (event.kind == InputEventKind::ScreenSize)
            Camera::SetScreenSize(input.screenWidth(), input.screenHeight());
    }
}

// The first size event found wins; later resizes are left to FeedReplayFrame.
std::optional<std::pair<int, int>> RecordedScreenSize(const Replay& replay) {
    for (const ReplayFrame& frame : replay.frames)
        for (const InputEvent& event : frame.events)
            if (event.kind == InputEventKind::ScreenSize)
                return std::pair{int(event.value.x), int(event.value.y)};
    return std::nullopt;
}

std::string ReplaySceneMissing(const std::string& path, const std::string& scene, const std::string& why) {
    return "replay '" + path + "' is for scene '" + scene + "', which can't be loaded: " + why;
}

// The seed is a separate argument because options.seed may be empty. The data files come from the
// application's data path, not options.dataDir, so that path must be set before this call.
bool BeginRecording(const GameOptions& options, std::uint32_t seed, Replay& replay, std::string& error) {
    replay.gameVersion = GameVersion();
    replay.seed = seed;
    replay.scene = options.scene;
    replay.regime = options.regime.value_or("");
    replay.level = options.level;
    return CopyDataFiles(Application::persistentDataPath(), replay, error);
}

PlaybackDataFolder::~PlaybackDataFolder() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!_path.empty()) fs::remove_all(_path, ec);
}

// mkdtemp replaces the X's in `pattern` with a unique ending and creates the folder for this user
// only. Call it once per object, as only one path is remembered for removal.
bool PlaybackDataFolder::Create(const Replay& replay, std::string& error) {
    std::string pattern = (fs::temp_directory_path() / "farm-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "no folder to play the replay in: " + std::string(std::strerror(errno));
        return false;
    }
    // Set before the files are written, so that the destructor also removes a folder left half
    // filled by a failed write.
    _path = pattern;
    for (const ReplayDataFile& file : replay.dataFiles)
        if (!files::WriteAtomically(_path + "/" + file.name, file.bytes, &error)) return false;
    return true;
}

std::string RecordingsFolder(const std::string& dataDir) {
    return dataDir + "/replays";
}

std::string NewRecordingPath(const std::string& dataDir) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = RecordingsFolder(dataDir) + "/run-" + stamp;
    std::string path = base + kRecordingExtension;
    // The stamp is only exact to the second, so a second recording within it gets "-2", the next
    // "-3". Nothing is created here: the name stays free until the caller writes the file.
    for (int n = 2; files::Exists(path); ++n) path = base + "-" + std::to_string(n) + kRecordingExtension;
    return path;
}

void KeepNewestRecordings(const std::string& dataDir, int keep) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> recordings;
    for (const auto& entry : fs::directory_iterator(RecordingsFolder(dataDir), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == kRecordingExtension)
            recordings.emplace_back(entry.last_write_time(ec), entry.path());
    // Oldest first by write time; equal times are ordered by path.
    std::sort(recordings.begin(), recordings.end());
    // With 7 recordings and keep = 5, indexes 0 and 1 are deleted. Adding `keep` to i, not
    // subtracting it from the unsigned size, avoids wrapping round when there are fewer than
    // `keep`.
    for (size_t i = 0; i + size_t(keep) < recordings.size(); ++i) fs::remove(recordings[i].second, ec);
}

}  // namespace farm
