#pragma once
// Behaviour attached to a scene object. The engine calls the virtual moments below; see Engine.h
// for their order within a frame.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Connection.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace farm {

class SceneObject;
class Transform;
class Collider;
struct Collision;
class RenderTexture;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* sceneObject() const { return _object; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    const ComponentType& type() const { return *_type; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy of a live scene.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // ---- timed routines --------------------------------------------------------------------
    /// Runs `routine` at once up to its first wait. Refused (with a warning) while the object is
    /// inactive. A name lets StopRoutine find it later.
    RoutineHandle StartRoutine(Routine routine, std::string routineName = {});
    void StopRoutine(std::string_view routineName);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view routineName) const;
    /// Calls `action` after `delay` seconds of game time, as a routine named `callName`.
    RoutineHandle Invoke(std::function<void()> action, float delay, std::string callName = {});

    // ---- engine moments --------------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnRenderImage(RenderTexture* /*source*/, RenderTexture* /*destination*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

    /// The component's event subscriptions, each kept as long as chosen when subscribing:
    /// `connections += SomeEvent.Add(this, &Me::OnIt);` lasts until the component is disabled
    /// (released after OnDisable and after OnDestroy, so subscribe in OnEnable to be subscribed
    /// whenever enabled); `untilDestroyed += ...` lasts through disabling until OnDestroy.
    Connections connections;
    Connections untilDestroyed;

private:
    friend class SceneObject;
    friend class Engine;
    friend class Scheduler;

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _registered = false;  // in the engine's per-frame lists
    bool _destroyed = false;   // OnDestroy has run or is queued
    int _listSlot[3] = {-1, -1, -1};
    std::vector<RoutineHandle> _routines;
};

namespace detail {

template <class T>
uint32_t HooksOf() {
    uint32_t hooks = 0;
    if (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) hooks |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        hooks |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) hooks |= kHookLateUpdate;
    return hooks;
}

}  // namespace detail
}  // namespace farm
