#pragma once
// Runs an AnimatorController on a scene object: parameters set by game code, the current state
// with its normalised time, transitions, and the state's simple transform motions and events.
// Evaluated in LateUpdate, after the frame's Update calls have set parameters.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

/// Normal follows game time (stops while paused); UnscaledTime follows real time (pause menus).
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };
constexpr auto EnumNames(AnimatorUpdateMode) {
    return std::array{std::pair{AnimatorUpdateMode::Normal, "Normal"},
                      std::pair{AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
}

class Animator : public Component {
public:
    static constexpr std::string_view kTypeName = "Animator";
    /// Play's default: restart a state other than the current one, keep the current one going.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    /// After changing it at run time, call Rebind.
    AnimatorController controller;
    /// Multiplies every state's speed.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// Otherwise enabling the object again starts over: default state, default parameter values.
    bool keepAnimatorStateOnDisable = false;

    static void Describe(Fields<Animator>& f) {
        f("controller", &Animator::controller)("speed", &Animator::speed)("updateMode",
                                                                          &Animator::updateMode);
        f("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
        f.Action("SetTrigger", &Animator::SetTrigger).Action("ResetTrigger", &Animator::ResetTrigger);
        f.Action("Play", &Animator::PlayState);
    }

    // ---- parameters (a missing name or a wrong type logs a warning and does nothing) ----
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // ---- states ----
    /// Jumps to `stateName` at `normalizedTime` (see kKeepTime). Layer -1 or 0: there is one layer.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void PlayState(const std::string& stateName) { Play(stateName); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;
    /// The current state's name, or empty without states.
    std::string_view currentStateName() const;
    /// Reads `controller` again and starts over.
    void Rebind();
    /// Moves the state machine on by `seconds` (already scaled); LateUpdate calls it each frame.
    void Advance(float seconds);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    const AnimatorParameter* Parameter(std::string_view name, bool trigger, bool numeric, int* index) const;
    void Compile();
    void Reset();
    void Enter(int state, float normalizedTime);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool TryTransitions();
    void FireEvents(float from, float to);
    void ApplyMotions();

    bool _compiled = false;
    std::vector<Value> _values;
    std::vector<std::vector<Ref<Transform>>> _motionTargets;  // per state, per motion
    int _state = -1;
    float _time = 0;  // normalised
    bool _everEnabled = false;
    bool _justEntered = false;
    bool _firing = false;
};

}  // namespace farm
