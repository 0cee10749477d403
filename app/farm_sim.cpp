// farm-sim: plays a scene headless for a while and prints the engine log.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "AppStartup.h"
#include "InputScript.h"
#include "RegisterComponents.h"
#include "ReplaySession.h"
#include "SimOptions.h"
#include "ViewStateJson.h"
#include "autopilot/LevelPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/RandomSource.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ReplayRecorder.h"
#include "platform/ui/EventSystem.h"
#include "report/DrivenVehicleJson.h"
#include "report/FogJson.h"
#include "report/FreeRideStateJson.h"
#include "report/LevelStateJson.h"
#include "report/PlayerStateJson.h"
#include "report/TrafficStateJson.h"
#include "report/WorldTimeJson.h"
#include "session/Session.h"
#include "settings/Settings.h"
#include "state/PlayerData.h"

using namespace farm;

namespace {

// main sets up the engine, loads a scene and hands it to one of two loops: Play feeds scripted and
// autopilot input, while PlayBack feeds the frames of a replay. Either loop stops early through
// LevelEnded when --until is given, and UntilStatus then turns the same outcome into the exit
// status. A refused run, including one whose script fails midway, exits with 2, and a replay or
// save that could not be written exits with 3. The save check comes before the --until one, so 3
// wins over 4 and 5.
int Refuse(const std::string& reason) {
    std::fprintf(stderr, "farm-sim: %s\n", reason.c_str());
    return 2;
}

// Exit statuses of --until.
constexpr int kLevelEndedOtherwise = 4;
constexpr int kLevelStillRunning = 5;

/// The mission level's outcome, or in the free ride whether a task was done.
std::optional<std::string> RunOutcomeName() {
    // The free ride is asked only when there is no mission outcome; the result is empty when
    // neither has one.
    if (auto level = LevelOutcomeName()) return level;
    return FreeRideOutcomeName();
}

bool LevelEnded() {
    // No outcome counts as not ended, so such a run goes on to its frame or time limit.
    const auto outcome = RunOutcomeName();
    return outcome && *outcome != "running";
}

int UntilStatus(const std::string& wanted) {
    const auto outcome = RunOutcomeName();
    if (!outcome || *outcome == "running") return kLevelStillRunning;
    // The || binds before the ?:, so "ended" accepts any finished outcome, while another word must
    // match the outcome exactly to give 0.
    return wanted == "ended" || wanted == *outcome ? 0 : kLevelEndedOtherwise;
}

/// Plays the run frame by frame, feeding the scripted input due before each frame, and the
/// autopilot's when it plays; a recorder keeps each frame's input.
bool Play(Engine& engine, const SimOptions& options, ReplayRecorder* recorder, std::string& error) {
    InputScript script(options.presses, options.holds, options.drags);
    InputSystem& input = engine.Service<InputSystem>();
    std::optional<autopilot::LevelPlayer> player;
    if (options.autopilot) player.emplace(input);
    EventSystem::current();  // listens to the pointers from the first click on
    // Run time and script times count from here, not from zero, because the clock may have
    // advanced before the loop starts.
    const double start = engine.clock().unscaledTime;
    const double seconds = options.seconds.value_or(5.0);
    for (int frame = 0; !engine.quitRequested() && !(options.until && LevelEnded()); ++frame) {
        // A frame count replaces the time limit altogether. The half frame of slack absorbs
        // rounding in the summed clock: with 1 s at 0.25 s a frame the limit is 0.875, so the run
        // stops after four frames even if they add up to slightly under 1.
        if (options.frames ? frame >= *options.frames
                           : engine.clock().unscaledTime - start >= seconds - options.frameTime * 0.5)
            break;
        if (!script.Feed(engine.clock().unscaledTime - start, input, error)) return false;
        // The autopilot gets game time, so at a time scale of 0 it is told that no time passes.
        if (player) player->BeforeFrame(float(options.frameTime * engine.clock().timeScale));
        engine.Step(options.frameTime);
        // Called after the step, so the input fed before it is kept with that step's frame time.
        // The time is unscaled because PlayBack hands it back to Step.
        if (recorder) recorder->EndFrame(engine.clock().unscaledDeltaTime);
    }
    return true;
}

/// Plays a replay's frames: its input fed before each, stepped by its frame times.
void PlayBack(Engine& engine, const Replay& replay, const SimOptions& options) {
    InputSystem& input = engine.Service<InputSystem>();
    EventSystem::current();
    for (const ReplayFrame& frame : replay.frames) {
        // The --frames and --seconds limits are not consulted here: without a quit or --until, the
        // recording's length decides.
        if (engine.quitRequested() || (options.until && LevelEnded())) break;
        FeedReplayFrame(frame, input);
        engine.Step(frame.frameTime);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return Refuse(error);
    if (options->help) {
        std::fputs(SimUsage().c_str(), stdout);
        return 0;
    }
    Log::SetLevel(options->logLevel);
    RegisterComponents();

    // A replay plays in a folder of its own, from its copies of the save and the preferences.
    std::optional<Replay> replay;
    // Declared before the engine, so it is destroyed after it.
    PlaybackDataFolder playbackFolder;
    if (options->replay) {
        replay = OpenReplay(*options->replay, *options, playbackFolder, error);
        if (!replay) return Refuse(error);
    }

    Engine engine(EngineOptions{options->assetDir});
    if (!PrepareEngine(engine, options->dataDir, error)) return Refuse(error);
    // Seeded before recording begins, since BeginRecording takes the generator's current seed.
    if (options->seed) engine.Service<RandomSource>().Seed(*options->seed);

    // Set before the settings are loaded, so that entries under settings keys can count in this
    // run.
    for (const auto& [key, value] : options->prefs) Preferences::SetInt(key, value);
    LoadAndApplySettings();  // the player's keys and volumes play headless too

    if (replay && !files::IsPlainFile(engine.ScenePath(options->scene)))
        return Refuse(ReplaySceneMissing(*options->replay, options->scene, "there is no such scene"));

    std::optional<ReplayRecorder> recorder;
    if (options->record) {
        Preferences::Save();  // the --pref entries go into the copy
        Replay start;
        if (!BeginRecording(*options, engine.Service<RandomSource>().seed(), start, error))
            return Refuse("can't record: " + error);
        // Recording is set up before the menu and scene are loaded, but frames are added only in
        // Play.
        recorder.emplace(engine.Service<InputSystem>(), std::move(start));
    }

    if (options->regime && !StartFromMenu(engine, *options->regime, options->level, error))
        return Refuse(replay ? ReplaySceneMissing(*options->replay, "menu", error) : error);
    if (!options->regime) PlayerData::missionLevel = options->level;  // a scene given alone plays level 1 too
    if (!engine.LoadSceneNow(options->scene, &error))
        return Refuse(replay ? ReplaySceneMissing(*options->replay, options->scene, error)
                             : "bad scene data: " + error);
    if (replay) {
        PlayBack(engine, *replay, *options);
    } else if (!Play(engine, *options, recorder ? &*recorder : nullptr, error)) {
        // A failed script leaves here, before the replay is written, so no partial recording is
        // saved.
        return Refuse(error);
    }
    if (recorder && !WriteReplayFile(*options->record, recorder->replay(), error)) {
        std::fprintf(stderr, "farm-sim: the replay could not be written: %s\n", error.c_str());
        return 3;
    }
    // Quitting comes before the save, so preferences changed on the way out are included, and
    // before the failure check below, which covers both.
    engine.Quit();
    Preferences::Save();  // at once, whatever back-off an earlier failure started
    Log::Info("farm-sim: played " + std::to_string(engine.clock().frameCount) + " frames of scene '" +
              engine.activeScene().name() + "'");
    if (options->dumpState) {
        nlohmann::json state = PlayerStateJson(PlayerData::instance);
        state["driven"] = DrivenVehicleJson();
        state["camera"] = CameraJson();
        state["onFoot"] = OnFootJson();
        state["level"] = LevelStateJson();
        state["freeRide"] = FreeRideStateJson();
        state["traffic"] = TrafficStateJson();
        state["time"] = WorldTimeJson();
        const Session* session = Session::Current();
        // Without a session this is false, not null.
        state["inDirt"] = session && session->inDirt;
        state["fog"] = FogJson();
        std::printf("%s\n", state.dump(2).c_str());
    }
    // Checked after the dump, so the state is still printed when saving failed.
    if (PlayerData::SaveFailing() || Preferences::SaveFailing()) {
        std::fprintf(stderr, "farm-sim: the game could not be saved (the log says why)\n");
        return 3;
    }
    if (options->until) {
        Log::Info("farm-sim: level " + RunOutcomeName().value_or("not played") + " after " +
                  std::to_string(engine.clock().time) + " s of game time");
        return UntilStatus(*options->until);
    }
    return 0;
}
