// farm: the game in a window. SDL2 for the window, input and sound, OpenGL 3.3 for the scene,
// Dear ImGui for the widgets; the engine runs in real time until the window closes.

#include <imgui.h>
#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "AdPanel.h"
#include "AppStartup.h"
#include "DesktopSession.h"
#include "GameWindow.h"
#include "InputScript.h"
#include "RegisterComponents.h"
#include "ReplaySession.h"
#include "SdlAudio.h"
#include "SdlInput.h"
#include "UiPainter.h"
#include "WindowOptions.h"
#include "autopilot/LevelPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/RandomSource.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ReplayRecorder.h"
#include "platform/net/UrlOpener.h"
#include "platform/render/Camera.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/EventSystem.h"
#include "services/TolvaAdsManager.h"
#include "settings/Settings.h"
#include "state/PlayerData.h"

using namespace farm;

namespace {

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "farm: %s\n", reason.c_str());
    return 2;
}

/// Processor time of the whole process so far, all threads (a software renderer's included).
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int Fail(const std::string& reason) {
    std::fprintf(stderr, "farm: %s\n", reason.c_str());
    return 1;
}

/// Everything that happens between two engine steps: show the finished frame, then read input.
class FrameLoop {
public:
    FrameLoop(GameWindow& window, GlRenderer& renderer, InputSystem& input, SdlAudio& audio)
        : _window(window), _renderer(renderer), _input(input), _audio(audio), _painter(renderer) {}

    /// Widgets and the advert over the drawn scene, a screenshot if one is due, then the swap.
    bool Present() {
        _window.BeginUi();
        const Vector2 screen{float(_window.pixelWidth()), float(_window.pixelHeight())};
        _painter.Paint(*ImGui::GetBackgroundDrawList(), _window.uiFonts(), screen, _window.pixelsPerUnit());
        _advertShown = _ads.Draw();
        _window.EndUi();
        _renderer.MarkPass("widgets");
        const bool written = _renderer.WritePendingScreenshot();
        _window.Swap();
        _renderer.MarkPass("swap");
        return written;
    }

    /// While a replay plays, the player's keys, pointers and window size don't reach the game.
    void TakePlayerInput(bool take) { _playerInput = take; }

    /// RunRealTime's top of frame; false once the window is closed.
    bool BeforeFrame() {
        if (_framesStepped++ > 0 && !Present()) _screenshotFailed = true;
        _sdlInput.SetPointersToGame(!_advertShown);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return false;
            if (_window.HandleEvent(e)) {
                KeepFullScreenChoice();
                continue;
            }
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resize();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _sdlInput.ReleaseAll(_input);
                continue;
            }
            // ImGui's own widgets (the advert's close button) keep the pointer they are under.
            if (_advertShown && ImGui::GetIO().WantCaptureMouse &&
                (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN))
                continue;
            if (_playerInput) _sdlInput.Handle(e, _input);
        }
        // A full-screen toggle may change the size without an event saying so (the window manager
        // confirms the size SDL already assumed): compare every frame, or only the old corner is drawn.
        if (_appliedSize != std::array{_window.pixelWidth(), _window.pixelHeight(), _window.windowWidth(),
                                       _window.windowHeight()})
            Resize();
        FollowDisplaySettings();
        _audio.Pump();
        return true;
    }

    void Resize() {
        const int w = _window.pixelWidth(), h = _window.pixelHeight();
        _appliedSize = {w, h, _window.windowWidth(), _window.windowHeight()};
        _sdlInput.SetSizes(_window.windowWidth(), _window.windowHeight(), w, h);
        if (_playerInput) {  // a replay gives the game the recorded size
            _input.SetScreenSize(w, h);
            Camera::SetScreenSize(w, h);
        }
        _renderer.SetScreenSize(w, h);
    }

    /// What the settings page asked of the window since the last frame: its size, full screen,
    /// vertical sync, render scale, shadows.
    void FollowDisplaySettings() {
        const DisplaySettings* display = DisplaySettings::Current();
        if (!display || display->revision() == _displayRevision) return;
        _displayRevision = display->revision();
        ShowAs(display->wanted());
    }

    void ShowAs(const DisplayMode& mode) {
        _window.Show(mode.width, mode.height, mode.fullScreen, mode.vsync);
        _renderer.SetRenderScale(mode.renderScale);
        _renderer.SetShadowQuality(mode.shadows);
    }
    void SetDisplayRevision(unsigned revision) { _displayRevision = revision; }

    /// F11 and Alt+Enter are the full-screen setting's too: the page shows it and the next run
    /// opens that way.
    void KeepFullScreenChoice() {
        DisplaySettings* display = DisplaySettings::Current();
        if (!display) return;
        DisplayMode mode = display->wanted();
        mode.fullScreen = (SDL_GetWindowFlags(_window.sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        display->Request(mode);
        _displayRevision = display->revision();
        Preferences::SetInt(settings_keys::kFullScreen, mode.fullScreen ? 1 : 0);
    }

    void CloseAdvertsOnceWatched() { _ads.CloseOnceWatched(); }
    bool screenshotFailed() const { return _screenshotFailed; }
    uint64_t framesStepped() const { return _framesStepped; }

private:
    GameWindow& _window;
    GlRenderer& _renderer;
    InputSystem& _input;
    SdlAudio& _audio;
    SdlInput _sdlInput;
    UiPainter _painter;
    AdPanel _ads;
    std::array<int, 4> _appliedSize{};  // drawable width, height; window width, height
    bool _advertShown = false;
    bool _playerInput = true;
    unsigned _displayRevision = 0;
    bool _screenshotFailed = false;
    uint64_t _framesStepped = 0;
};

/// The command line's window options over the player's settings.
void WithCommandLine(const WindowOptions& options, DisplayMode& mode) {
    if (options.sizeGiven) mode.width = options.width, mode.height = options.height;
    if (options.fullScreenGiven) mode.fullScreen = options.fullScreen;
    if (options.vsyncGiven) mode.vsync = options.vsync;
    if (options.renderScale > 0) mode.renderScale = options.renderScale;
}

/// Plays a replay's frames at the pace they were recorded, until its end, `seconds` of real time
/// (0: no limit) or the window is closed.
void PlayReplay(Engine& engine, const Replay& replay, FrameLoop& loop, double seconds) {
    InputSystem& input = engine.Service<InputSystem>();
    const auto start = std::chrono::steady_clock::now();
    double recordedTime = 0;
    for (const ReplayFrame& frame : replay.frames) {
        if (engine.quitRequested() || !loop.BeforeFrame()) return;
        FeedReplayFrame(frame, input);
        engine.Step(frame.frameTime);
        recordedTime += frame.frameTime;
        std::this_thread::sleep_until(start + std::chrono::duration<double>(recordedTime));
        if (seconds > 0 && std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(seconds))
            return;
    }
    Log::Info("farm: the replay has ended");
}

/// The run's replay into the data folder's replays/, which keeps the newest ten.
void KeepRecording(const Replay& replay) {
    const std::string dataDir = Application::persistentDataPath();
    const std::string path = NewRecordingPath(dataDir);
    std::string error;
    if (!WriteReplayFile(path, replay, error)) {
        Log::Warning("farm: the run's replay could not be written: " + error);
        return;
    }
    KeepNewestRecordings(dataDir, 10);
    Log::Info("farm: this run's replay is " + path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseWindowOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return Refuse(error);
    if (options->help) {
        std::fputs(WindowUsage().c_str(), stdout);
        return 0;
    }
    Log::SetLevel(options->logLevel);
    RegisterComponents();

    // A replay plays in a folder of its own, from its copies of the save and the preferences.
    std::optional<Replay> replay;
    PlaybackDataFolder playbackFolder;
    if (options->replay) {
        replay = OpenReplay(*options->replay, *options, playbackFolder, error);
        if (!replay) return Refuse(error);
        if (const auto size = RecordedScreenSize(*replay)) {
            std::tie(options->width, options->height) = *size;
            options->sizeGiven = true;
        }
    }

    if (const std::string missing = MissingDisplay(); !missing.empty()) return Fail(missing);
    // The player's settings open the window; what the command line gives wins for this run.
    if (!options->dataDir.empty()) Application::SetPersistentDataPath(options->dataDir);
    Preferences::Reload();
    Settings settings = ReadSettings();
    WithCommandLine(*options, settings.display);
    UseOnlyARunningSessionBus();
    QuietAlsa();

    // The window outlives the engine: the renderer frees its GL objects while the context exists.
    GameWindow window;
    const DisplayMode& mode = settings.display;
    if (!window.Open("Farm", mode.width, mode.height, mode.fullScreen, mode.vsync, error)) return Fail(error);
    SdlAudio audio;
    audio.Open();
    // Links go to the desktop's handler through SDL: no shell, no command line made from them.
    UrlOpener::SetHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });

    Engine engine(EngineOptions{options->assetDir});
    if (!PrepareEngine(engine, options->dataDir, error)) return Refuse(error);
    // A player meets the tasks in a new order each run; --seed plays one run again.
    const std::uint32_t seed = options->seed.value_or(std::random_device{}());
    engine.Service<RandomSource>().Seed(seed);
    Log::Debug("farm: random seed " + std::to_string(seed));

    GlRenderer& renderer = engine.Service<GlRenderer>();
    if (!renderer.Initialize(&error)) return Fail(error);
    renderer.SetProfiling(options->profile);
    InputSystem& input = engine.Service<InputSystem>();
    ReadKeyBindings(input.bindings);
    ApplySettings(settings);
    EventSystem::current();  // listens to the pointers from the first touch on
    FrameLoop loop(window, renderer, input, audio);
    renderer.SetRenderScale(mode.renderScale);
    renderer.SetShadowQuality(mode.shadows);
    loop.SetDisplayRevision(engine.Service<DisplaySettings>().revision());
    std::optional<ReplayRecorder> recorder;
    if (replay) {
        loop.TakePlayerInput(false);
        loop.CloseAdvertsOnceWatched();  // nobody is there to close them
        if (!files::IsPlainFile(engine.ScenePath(options->scene)))
            return Refuse(ReplaySceneMissing(*options->replay, options->scene, "there is no such scene"));
    } else if (Replay start; BeginRecording(*options, seed, start, error)) {
        recorder.emplace(input, std::move(start));
    } else {
        Log::Warning("farm: this run is not recorded: " + error);
    }
    loop.Resize();

    if (options->regime && !StartFromMenu(engine, *options->regime, options->level, error))
        return Refuse(error);
    if (!engine.LoadSceneNow(options->scene, &error)) return Refuse("bad scene data: " + error);

    // With --autopilot it plays, through the same input the window feeds, for a person to watch.
    std::optional<autopilot::LevelPlayer> player;
    if (options->autopilot) {
        player.emplace(input);
        loop.CloseAdvertsOnceWatched();
    }
    // A player closes the adverts, and game time waits for it; a timed run (shots, measurements)
    // and the autopilot's run go on under them as the headless runner does.
    TolvaAdsManager::holdGameTimeWhileShown = options->seconds == 0 && !options->autopilot;
    InputScript script(options->presses, options->holds, options->drags);
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorSeconds();
    const double scriptStart = engine.clock().unscaledTime;
    const uint64_t firstFrame = engine.clock().frameCount;
    // The input fed before a step is kept once the step is done, with its frame time.
    const auto recordStep = [&] {
        if (recorder && recorder->replay().frames.size() < engine.clock().frameCount - firstFrame)
            recorder->EndFrame(engine.clock().unscaledDeltaTime);
    };
    if (replay)
        PlayReplay(engine, *replay, loop, options->seconds);
    else
        engine.RunRealTime(options->seconds, [&] {
            recordStep();
            if (!loop.BeforeFrame()) return false;
            if (!script.Feed(engine.clock().unscaledTime - scriptStart, input, error)) {
                Log::Error("farm: " + error);
                return false;
            }
            if (player) player->BeforeFrame(float(engine.clock().deltaTime));
            return true;
        });
    recordStep();
    if (recorder) KeepRecording(recorder->replay());
    const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t frames = engine.clock().frameCount;
    const double processor = ProcessorSeconds() - processorStart;

    if (!options->screenshot.empty()) {
        // The last step is drawn but not shown yet: show it with the widgets, into the file.
        renderer.CaptureScreenshot(options->screenshot);
        if (!loop.Present()) return Fail("screenshot '" + options->screenshot + "' could not be written");
    }
    if (!engine.quitRequested()) engine.Quit();
    Preferences::SaveIfChanged();
    char fps[64], cost[64];
    std::snprintf(fps, sizeof fps, "%.1f", played > 0 ? double(frames) / played : 0.0);
    // On a busy machine the frame rate says little; the processor time a frame takes says more.
    std::snprintf(cost, sizeof cost, "%.1f", frames > 0 ? processor * 1000.0 / double(frames) : 0.0);
    Log::Info("farm: " + std::to_string(frames) + " frames of scene '" + engine.activeScene().name() +
              "' in " + std::to_string(played).substr(0, 5) + " s (" + fps + " frames per second, " + cost +
              " ms of processor time a frame over all threads, " + std::to_string(renderer.lastDrawCalls()) +
              " draw calls in the last frame, the world drawn at " +
              std::to_string(int(renderer.renderScale() * 100.0f + 0.5f)) + "% of the window's size)");
    if (options->profile) Log::Info("farm: milliseconds a frame by pass: " + renderer.profileSummary());
    return loop.screenshotFailed() ? 1 : 0;
}
