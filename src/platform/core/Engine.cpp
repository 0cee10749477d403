/*
 * Drives the frame loop and the life of scenes and components. Step advances the clock, runs the
 * component moments, routines and services in a fixed order, then frees destroyed objects and,
 * last, loads a pending scene. A newly enabled component goes through the start queue into the
 * per-moment call lists, and leaves them when disabled or destroyed. Changes that would upset a
 * running loop are put off: call lists keep empty slots until RunList closes them, and the start
 * and destroy queues hold ids that are resolved again before use.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"

namespace farm {
namespace {

Engine* g_current = nullptr;

// The position here is the list index used by kUpdate and its neighbours, by _lists and by
// Component::_listSlot, so a further list means extending them all together.
constexpr uint32_t kListHooks[3] = {kHookUpdate, kHookFixedUpdate, kHookLateUpdate};
constexpr int kUpdate = 0, kFixedUpdate = 1, kLateUpdate = 2;

}  // namespace

Engine::Engine(EngineOptions options)
    : _assetDir(options.assetDir.empty() ? DefaultAssetDir() : options.assetDir),
      _active(std::make_unique<Scene>("")),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad")),
      _previous(g_current) {
    // _previous has already taken the old value in the initialiser list. Since the destructor puts
    // it back, nested engines must be destroyed in reverse order of creation.
    g_current = this;
    _templates = std::make_unique<TemplateLibrary>(_assetDir + "/scenes/templates");
}

// Scenes go first, while scheduler, templates, services and Current() still exist for the
// OnDestroy calls. The queue is then emptied of whatever those calls asked to destroy.
Engine::~Engine() {
    TearDownScene(*_active);
    TearDownScene(*_persistent);
    ProcessDestroyQueue();
    _scheduler.Clear();
    _templates.reset();
    _services.clear();
    g_current = _previous;
}

Engine* Engine::Current() {
    return g_current;
}

// ---- frames ------------------------------------------------------------------------------------

void Engine::Step(double dt) {
    dt = std::max(0.0, dt);
    _clock.unscaledDeltaTime = dt;
    _clock.unscaledTime += dt;
    // The cap applies before the scale, and to game time only: with dt 1.0, maximumDeltaTime 0.25
    // and timeScale 2, `time` advances by 0.5 but `unscaledTime` by 1.0.
    _clock.deltaTime = std::min(dt, _clock.maximumDeltaTime) * _clock.timeScale;
    _clock.time += _clock.deltaTime;
    ++_clock.frameCount;
    _scheduler.SetClock({_clock.frameCount, _clock.time, _clock.unscaledTime});

    // Starts come before the fixed steps, so a component gets Start before its first FixedUpdate
    // or Update. One first enabled later in the frame waits for the next Step.
    RunStarts();
    FixedSteps();
    RunList(kUpdate, &Component::Update);
    _scheduler.ResumeFrame();
    RunList(kLateUpdate, &Component::LateUpdate);
    ForEachService(&EngineService::OnRender);
    ProcessDestroyQueue();
    ForEachService(&EngineService::OnEndOfFrame);
    Preferences::SaveIfChanged();
    // Done last, when no call list is being walked. The request is taken out before loading, so
    // that one made by a handler during the load is kept for the next frame.
    if (!_pendingScene.empty()) {
        std::string scene = std::move(_pendingScene);
        _pendingScene.clear();
        LoadSceneNow(scene);
    }
}

void Engine::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames && !_quitRequested; ++i) Step(dt);
}

void Engine::StepSeconds(double seconds, double dt) {
    // Half a step of slack keeps rounding from adding a frame: 1.0 seconds at dt 0.25 ends at
    // 0.875, which three steps (0.75) miss and the fourth passes. dt must be above zero, or the
    // end is never reached.
    const double end = _clock.unscaledTime + seconds - dt * 0.5;
    while (_clock.unscaledTime < end && !_quitRequested) Step(dt);
}

// Each step receives the time between two frame starts, so the cost of one frame shows up in the
// next dt. With `seconds` at zero or below, only Quit or beforeFrame returning false ends the
// loop.
void Engine::RunRealTime(double seconds, const std::function<bool()>& beforeFrame) {
    using ClockType = std::chrono::steady_clock;
    const auto start = ClockType::now();
    auto last = start;
    while (!_quitRequested) {
        if (beforeFrame && !beforeFrame()) break;
        const auto now = ClockType::now();
        Step(std::chrono::duration<double>(now - last).count());
        last = now;
        if (seconds > 0 && std::chrono::duration<double>(last - start).count() >= seconds) break;
    }
}

void Engine::FixedSteps() {
    Clock& c = _clock;
    c.fixedAccumulator += c.deltaTime;
    // Limits the catch-up work of one frame. With maximumDeltaTime 0.5 and fixedDeltaTime 0.125
    // the limit is 5; at timeScale 4 a frame can ask for 2.0 seconds, or 16 steps, of which 5 run.
    const int maxSteps = std::max(1, static_cast<int>(c.maximumDeltaTime / c.fixedDeltaTime) + 1);
    int steps = 0;
    // The small tolerance lets a sum that rounding left just under a full step still count as one.
    while (c.fixedAccumulator + 1e-9 >= c.fixedDeltaTime && steps < maxSteps) {
        c.inFixedStep = true;
        c.fixedTime += c.fixedDeltaTime;
        RunList(kFixedUpdate, &Component::FixedUpdate);
        for (auto& s : _services) s->OnFixedStep(c.fixedDeltaTime);
        _scheduler.ResumeFixedStep();
        c.inFixedStep = false;
        c.fixedAccumulator -= c.fixedDeltaTime;
        ++steps;
    }
    // Drops the backlog once the limit is hit, keeping one step at most: in the example above the
    // 1.375 seconds left over become 0.125.
    if (steps == maxSteps) c.fixedAccumulator = std::min(c.fixedAccumulator, c.fixedDeltaTime);
}

void Engine::RunStarts() {
    // Starts may enable further components; those start in the same pass.
    // The queue trades places with a spare one that keeps its capacity, so starts allocate nothing.
    for (int round = 0; !_startQueue.empty() && round < 64; ++round) {
        std::vector<ObjectId>& queue = _startingNow;
        // After the swap, components enabled by a Start join _startQueue and not the vector being
        // walked. Whatever is still queued after 64 rounds waits for the next frame.
        queue.swap(_startQueue);
        for (ObjectId id : queue) {
            auto* c = static_cast<Component*>(Object::Resolve(id));
            if (!c || c->_destroyed) continue;
            // Cleared before the activity check, so a component skipped for being inactive can be
            // queued again by OnComponentEnabled.
            c->_startQueued = false;
            if (!c->isActiveAndEnabled() || c->sceneObject()->IsDestroying()) continue;
            if (!c->_started) {
                // Set before the call: if Start disables and re-enables its own component,
                // OnComponentEnabled then registers it directly and no second Start is queued.
                c->_started = true;
                c->Start();
            }
            if (c->isActiveAndEnabled() && !c->_registered) Register(*c);
        }
        queue.clear();
    }
}

void Engine::RunList(int list, void (Component::*moment)()) {
    CallList& l = _lists[list];
    const size_t count = l.items.size();  // components added meanwhile run from the next frame
    for (size_t i = 0; i < count; ++i)
        if (Component* c = l.items[i]) (c->*moment)();
    // Closes the gaps Unregister left, keeping the call order and correcting each slot number: A,
    // empty, C becomes A, C, and C's slot goes from 2 to 1.
    if (!l.dirty) return;
    size_t out = 0;
    for (Component* c : l.items) {
        if (!c) continue;
        c->_listSlot[list] = static_cast<int>(out);
        l.items[out++] = c;
    }
    l.items.resize(out);
    l.dirty = false;
}

// Only lists whose moment the type overrides are joined, and a slot already held is kept, so no
// component is called twice in a pass.
void Engine::Register(Component& c) {
    c._registered = true;
    for (int i = 0; i < 3; ++i) {
        if (!(c.type().hooks & kListHooks[i]) || c._listSlot[i] >= 0) continue;
        c._listSlot[i] = static_cast<int>(_lists[i].items.size());
        _lists[i].items.push_back(&c);
    }
}

// Slots are emptied, not erased, because RunList may be walking the list and later entries must
// keep their index. A component enabled again joins at the end.
void Engine::Unregister(Component& c) {
    c._registered = false;
    for (int i = 0; i < 3; ++i) {
        if (c._listSlot[i] < 0) continue;
        _lists[i].items[static_cast<size_t>(c._listSlot[i])] = nullptr;
        _lists[i].dirty = true;
        c._listSlot[i] = -1;
    }
}

void Engine::OnComponentEnabled(Component& c) {
    if (c._started) {
        Register(c);
    } else if (!c._startQueued) {
        c._startQueued = true;
        _startQueue.push_back(c.Id());
    }
}

// A component still waiting for Start stays in the queue; RunStarts drops it if it is inactive by
// then.
void Engine::OnComponentDisabled(Component& c) {
    if (c._registered) Unregister(c);
}

void Engine::ForEachService(void (EngineService::*moment)()) {
    // Walks by index and reads the size each time, so a service appended during a call is reached
    // as well.
    for (size_t i = 0; i < _services.size(); ++i) (_services[i].get()->*moment)();
}

void Engine::Quit() {
    std::vector<Component*> all;
    for (Scene* scene : {_persistent.get(), _active.get()}) {
        for (const auto& root : scene->roots())
            for (Component* c : root->GetComponentsInChildren<Component>()) all.push_back(c);
    }
    // Ids replace the pointers because a quit handler may destroy components that are still to be
    // called.
    std::vector<ObjectId> ids;
    for (Component* c : all) ids.push_back(c->Id());
    for (ObjectId id : ids)
        if (auto* c = static_cast<Component*>(Object::Resolve(id))) c->OnApplicationQuit();
    _quitRequested = true;
}

// ---- scenes ------------------------------------------------------------------------------------

std::string Engine::ScenePath(const std::string& nameOrFile) const {
    // "barn" becomes scenes/barn.json in the asset folder, while "barn.json" and "levels/barn" are
    // used as paths unchanged.
    const bool isFile =
        nameOrFile.find('/') != std::string::npos || (nameOrFile.size() > 5 && nameOrFile.ends_with(".json"));
    return isFile ? nameOrFile : _assetDir + "/scenes/" + nameOrFile + ".json";
}

bool Engine::LoadSceneNow(const std::string& nameOrFile, std::string* error) {
    // The new scene is read before the old one is touched, so a failed load leaves the current
    // scene running.
    SceneLoadResult loaded = LoadSceneFile(ScenePath(nameOrFile), *_templates);
    if (!loaded.ok) {
        Log::Error("Scene '" + nameOrFile + "' not loaded: " + loaded.error);
        if (error) *error = loaded.error;
        return false;
    }
    // Services hear of the unloading while the old scene's objects still exist.
    for (auto& s : _services) s->OnSceneUnloading(*_active);
    TearDownScene(*_active);
    ProcessDestroyQueue();
    _active = std::make_unique<Scene>(loaded.name);
    // The physics steps of a new scene fall on the same frames however long the last one ran, so
    // a level plays the same frames every time it is loaded.
    _clock.fixedAccumulator = 0;
    for (auto& root : loaded.roots) _active->AddRoot(std::move(root));
    // Duplicates of surviving singletons destroy themselves on creation; be rid of them now.
    ProcessDestroyQueue();
    Log::Info("Scene '" + loaded.name + "' loaded");
    return true;
}

void Engine::TearDownScene(Scene& scene) {
    while (!scene.roots().empty()) DestroyNow(scene.roots().back().get());
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // Only roots can change scene, so for a child the whole tree it belongs to is moved, after the
    // warning.
    SceneObject* root = object->transform()->root()->sceneObject();
    if (root != object)
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + object->name() + "' is not one");
    Scene* from = root->scene();
    if (!from || from == _persistent.get()) return;
    _persistent->AdoptRoot(from->TakeRoot(root));
}

// ---- destruction -------------------------------------------------------------------------------

void Engine::Destroy(Object* object, double delay) {
    if (!object) return;
    if (delay > 0) {
        // The delay counts in scaled game time, so it stretches or stops with timeScale.
        _delayedDestroy.push_back({_clock.time + delay, object->Id()});
        return;
    }
    // The mark takes effect at once and keeps RunStarts from starting components of a doomed
    // object; OnDisable and OnDestroy wait for the queue.
    if (auto* so = dynamic_cast<SceneObject*>(object)) so->_destroying = true;
    _destroyQueue.push_back(object->Id());
}

void Engine::DestroyImmediate(Object* object) {
    if (object) DestroyNow(object);
}

void Engine::ProcessDestroyQueue() {
    for (size_t i = 0; i < _delayedDestroy.size();) {
        if (_delayedDestroy[i].time <= _clock.time) {
            Destroy(Object::Resolve(_delayedDestroy[i].id));
            // The last entry fills the gap, so `i` stays put to examine it: with A due in A, B, C,
            // the list becomes C, B and C is looked at next.
            _delayedDestroy[i] = _delayedDestroy.back();
            _delayedDestroy.pop_back();
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!_destroyQueue.empty()) {
        std::vector<ObjectId> queue;
        queue.swap(_destroyQueue);
        for (ObjectId id : queue)
            if (Object* o = Object::Resolve(id)) DestroyNow(o);
    }
}

void Engine::DestroyNow(Object* object) {
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        so->_destroying = true;
        so->RefreshActive(false);  // OnDisable down the tree, routines stopped
        std::vector<SceneObject*> tree{so};
        // The vector grows while it is walked, which lists parents before their children, level by
        // level.
        for (size_t i = 0; i < tree.size(); ++i)
            for (const auto& child : tree[i]->_children) tree.push_back(child.get());
        for (SceneObject* o : tree) {
            for (size_t i = 0; i < o->_components.size(); ++i) {
                Component* c = o->_components[i].get();
                if (c->_destroyed) continue;
                // Set before OnDestroy, so a handler that destroys its own component again finds
                // it marked and does nothing.
                c->_destroyed = true;
                if (c->_awoken) c->OnDestroy();
                c->connections.Release();
                c->untilDestroyed.Release();
                c->StopAllRoutines();
            }
        }
        // Ownership is taken only after the handlers have run for the whole tree, so OnDestroy can
        // still reach its parents, children and sibling components.
        std::unique_ptr<SceneObject> owned = so->DetachFromParent();
        if (!owned) Log::Error("'" + so->name() + "' belongs to no scene and can't be destroyed");
        return;  // `owned` frees the tree here
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || c->_destroyed) return;
    if (c->type().builtIn) {
        Log::Error("Can't destroy the transform of '" + c->name() + "'");
        return;
    }
    SceneObject* owner = c->sceneObject();
    if (c->_registered) Unregister(*c);
    // OnDisable is due only if the component was in effect: awoken, enabled and on an active
    // object. OnDestroy below needs only that it was awoken.
    if (c->_awoken && c->_enabled && owner->activeInHierarchy()) c->OnDisable();
    c->_destroyed = true;
    if (c->_awoken) c->OnDestroy();
    c->connections.Release();
    c->untilDestroyed.Release();
    c->StopAllRoutines();
    auto& list = owner->_components;
    // Erasing the owning pointer frees the component, so `c` must not be used after this.
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

}  // namespace farm
