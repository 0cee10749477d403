#pragma once
// An engine module with its own per-frame work (physics, rendering, the preference flush).

namespace farm {

class Scene;

class EngineService {
public:
    virtual ~EngineService() = default;
    /// After the components' FixedUpdate, before routines waiting for the physics step resume.
    virtual void OnFixedStep(double /*dt*/) {}
    /// After LateUpdate: the window app draws here.
    virtual void OnRender() {}
    /// After deferred destruction.
    virtual void OnEndOfFrame() {}
    /// Before a scene's objects are torn down for a scene load.
    virtual void OnSceneUnloading(Scene&) {}
};

}  // namespace farm
