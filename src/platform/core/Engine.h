#pragma once
// The engine: scenes, the frame loop, the scheduler and the services.
//
// One frame, in order:
//   1. the clock advances (game time by dt x scale, real time by dt);
//   2. Start runs for every component enabled since the last frame (before its first Update);
//   3. physics steps for the elapsed game time, each: FixedUpdate, services' OnFixedStep
//      (simulation, trigger and collision moments), then routines waiting for the physics step;
//   4. Update;
//   5. routines waiting for a frame, frames, game time, real time or a condition resume;
//   6. LateUpdate;
//   7. services' OnRender (cameras render, OnRenderImage);
//   8. deferred destruction (OnDisable, OnDestroy), services' OnEndOfFrame;
//   9. a requested scene load happens.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace farm {

class Component;
class SceneObject;
class TemplateLibrary;

struct EngineOptions {
    /// Folder holding scenes/; empty means the first found by DefaultAssetDir (AssetDirectory.h).
    std::string assetDir;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; game code reaches the engine through it.
    static Engine* Current();

    // ---- frames ----
    void Step(double dt);
    void StepFrames(int frames, double dt = 1.0 / 60.0);
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    /// The apps' loop: steps with the measured time between frames until `seconds` of real time
    /// have passed (forever when 0) or a quit is requested. `beforeFrame` runs at the top of each
    /// frame (input polling) and may return false to stop.
    void RunRealTime(double seconds, const std::function<bool()>& beforeFrame = {});
    Clock& clock() { return _clock; }
    Scheduler& scheduler() { return _scheduler; }
    /// Runs OnApplicationQuit on every live component.
    void Quit();
    bool quitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // ---- scenes ----
    Scene& activeScene() { return *_active; }
    Scene& persistentScene() { return *_persistent; }
    const std::string& assetDir() const { return _assetDir; }
    /// Loads at once (between frames). A scene whose data is bad is refused, the current scene
    /// stays, and the reason goes to the log and to `error`.
    bool LoadSceneNow(const std::string& nameOrFile, std::string* error = nullptr);
    /// Loads at the end of the current frame.
    void RequestSceneLoad(const std::string& nameOrFile) { _pendingScene = nameOrFile; }
    std::string ScenePath(const std::string& nameOrFile) const;
    TemplateLibrary& templates() { return *_templates; }
    void DontDestroyOnLoad(SceneObject* object);

    // ---- destruction ----
    void Destroy(Object* object, double delay = 0);
    void DestroyImmediate(Object* object);

    // ---- services ----
    template <class S>
    S& Service() {
        auto it = _serviceIndex.find(typeid(S));
        if (it != _serviceIndex.end()) return static_cast<S&>(*it->second);
        auto service = std::make_unique<S>();
        S& ref = *service;
        _serviceIndex[typeid(S)] = service.get();
        _services.push_back(std::move(service));
        return ref;
    }
    template <class S>
    S* FindService() {
        auto it = _serviceIndex.find(typeid(S));
        return it == _serviceIndex.end() ? nullptr : static_cast<S*>(it->second);
    }

    // ---- called by components and scene objects ----
    void OnComponentEnabled(Component& c);
    void OnComponentDisabled(Component& c);
    size_t UpdateListSize() const { return _lists[0].items.size(); }

private:
    struct CallList {
        std::vector<Component*> items;
        bool dirty = false;
    };
    struct DelayedDestroy {
        double time;
        ObjectId id;
    };

    void RunStarts();
    void RunList(int list, void (Component::*moment)());
    void Register(Component& c);
    void Unregister(Component& c);
    void FixedSteps();
    void ProcessDestroyQueue();
    void DestroyNow(Object* object);
    void TearDownScene(Scene& scene);
    void ForEachService(void (EngineService::*moment)());

    std::string _assetDir;
    Clock _clock;
    Scheduler _scheduler;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<TemplateLibrary> _templates;
    CallList _lists[3];
    std::vector<ObjectId> _startQueue;
    std::vector<ObjectId> _startingNow;  // the queue being started, kept for its capacity
    std::vector<ObjectId> _destroyQueue;
    std::vector<DelayedDestroy> _delayedDestroy;
    std::string _pendingScene;
    bool _quitRequested = false;
    std::vector<std::unique_ptr<EngineService>> _services;
    std::map<std::type_index, EngineService*> _serviceIndex;
    Engine* _previous = nullptr;
};

// Shortcuts for game code.
inline void Destroy(Object* object, double delay = 0) {
    Engine::Current()->Destroy(object, delay);
}
inline void DontDestroyOnLoad(SceneObject* object) {
    Engine::Current()->DontDestroyOnLoad(object);
}

}  // namespace farm
