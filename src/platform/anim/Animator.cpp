/*
 * Runs one state machine per component by caching the controller's names as indices. Compile sizes
 * _values to match the parameters and resolves motion paths into _motionTargets, and Reset loads
 * the defaults and enters the start state. Each LateUpdate passes scaled time to Advance, which
 * moves the normalised time, fires the events it passed, then either takes one transition or poses
 * the current state's targets. Setters only write to _values, so a change has no effect on the
 * state until the next Advance. The caches follow the controller's order, which is why replacing
 * the controller calls for Rebind.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace farm {

// ---- set-up --------------------------------------------------------------------------------------

void Animator::Compile() {
    _compiled = true;
    _values.assign(controller.parameters.size(), {});
    _motionTargets.assign(controller.states.size(), {});
    for (size_t s = 0; s < controller.states.size(); ++s) {
        for (const StateMotion& m : controller.states[s].motions) {
            Transform* target = m.target.empty() ? transform() : transform()->Find(m.target);
            // A missing child is only warned about; its null entry is still stored so that index m
            // in _motionTargets[s] keeps matching motion m.
            if (!target)
                Log::Warning("Animator on '" + name() + "': state \"" + controller.states[s].name +
                             "\" moves \"" + m.target + "\", which is not a child");
            _motionTargets[s].push_back(Ref<Transform>(target));
        }
    }
}

void Animator::Reset() {
    if (!_compiled) Compile();
    for (size_t i = 0; i < _values.size(); ++i) {
        // Triggers start unset even if defaultBool is true, otherwise a transition could fire
        // without a SetTrigger call.
        const AnimatorParameter& p = controller.parameters[i];
        _values[i] = {p.defaultFloat, p.defaultInt,
                      p.type != AnimatorParameterType::Trigger && p.defaultBool};
    }
    // An empty default name means the first state, and a failed lookup (-1) is raised to 0 below.
    // With no states _state stays -1, which Advance and ApplyMotions treat as nothing to do.
    const int start = controller.defaultState.empty() ? 0 : controller.FindState(controller.defaultState);
    _state = -1;
    if (!controller.states.empty()) Enter(std::max(start, 0), 0);
}

void Animator::Rebind() {
    _compiled = false;
    Reset();
}

void Animator::Awake() {
    Reset();
}

void Animator::OnEnable() {
    // The first enable only sets the flag, since Awake does the initial Reset; later ones start
    // over unless the state is to be kept.
    if (_everEnabled && !keepAnimatorStateOnDisable) Reset();
    _everEnabled = true;
}

// ---- parameters ----------------------------------------------------------------------------------

const AnimatorParameter* Animator::Parameter(std::string_view paramName, bool trigger, bool numeric,
                                             int* index) const {
    const int i = controller.FindParameter(paramName);
    // The size test covers values not yet compiled and parameters added to the controller since,
    // where the index would run past _values.
    if (i < 0 || static_cast<size_t>(i) >= _values.size()) {
        Log::Warning("Animator on '" + name() + "': parameter '" + std::string(paramName) +
                     "' does not exist");
        return nullptr;
    }
    const AnimatorParameter& p = controller.parameters[static_cast<size_t>(i)];
    // Float and Int form one group, Bool and Trigger the other. SetBool therefore accepts a
    // trigger, but SetTrigger refuses a bool because its trigger flag narrows the check. The index
    // is written only on success, so callers must test the result before using it.
    const bool isNumeric = p.type == AnimatorParameterType::Float || p.type == AnimatorParameterType::Int;
    if (isNumeric != numeric || (trigger && p.type != AnimatorParameterType::Trigger)) {
        Log::Warning("Animator on '" + name() + "': parameter '" + p.name + "' is a " +
                     std::string(EnumName(p.type)));
        return nullptr;
    }
    *index = i;
    return &p;
}

void Animator::SetBool(std::string_view paramName, bool value) {
    int i;
    if (Parameter(paramName, false, false, &i)) _values[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view paramName) const {
    int i;
    return Parameter(paramName, false, false, &i) && _values[static_cast<size_t>(i)].b;
}
void Animator::SetTrigger(const std::string& paramName) {
    int i;
    // Stays set until a transition with a condition on it is taken, ResetTrigger is called or the
    // animator is reset.
    if (Parameter(paramName, true, false, &i)) _values[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(const std::string& paramName) {
    int i;
    if (Parameter(paramName, true, false, &i)) _values[static_cast<size_t>(i)].b = false;
}
void Animator::SetFloat(std::string_view paramName, float value) {
    int i;
    // Both number forms are stored because Greater and Less compare f while Equals and NotEqual
    // compare i. Setting 2.7 gives f 2.7 and i 2, so a condition "Greater 2.5" and one "Equals 2"
    // both hold.
    if (Parameter(paramName, false, true, &i))
        _values[static_cast<size_t>(i)] = {value, static_cast<int>(value), false};
}
float Animator::GetFloat(std::string_view paramName) const {
    int i;
    return Parameter(paramName, false, true, &i) ? _values[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view paramName, int value) {
    int i;
    if (Parameter(paramName, false, true, &i)) _values[static_cast<size_t>(i)] = {float(value), value, false};
}
int Animator::GetInteger(std::string_view paramName) const {
    int i;
    return Parameter(paramName, false, true, &i) ? _values[static_cast<size_t>(i)].i : 0;
}

// ---- states --------------------------------------------------------------------------------------

void Animator::Enter(int state, float normalizedTime) {
    _state = state;
    _time = normalizedTime;
    // Lets the next Advance count an event placed exactly at the entry time. The pose is applied
    // at once rather than on the next frame.
    _justEntered = true;
    ApplyMotions();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::Warning("Animator on '" + name() + "': there is no layer " + std::to_string(layer));
        return;
    }
    // Motion targets must exist before Enter, or ApplyMotions would find no entry for the state.
    if (!_compiled) Compile();
    const int state = controller.FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on '" + name() + "': no state \"" + std::string(stateName) + "\" to play");
        return;
    }
    // The sentinel leaves a running state untouched; an explicit time, even 0, restarts the
    // current state.
    if (normalizedTime == kKeepTime) {
        if (state == _state) return;
        normalizedTime = 0;
    }
    Enter(state, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Only layer 0 is answered here, unlike Play, which also takes -1; otherwise the default info
    // is returned.
    if (layer != 0 || _state < 0) return info;
    const AnimatorState& s = controller.states[static_cast<size_t>(_state)];
    info.length = s.length;
    // Not wrapped for looping states: 2.25 means a quarter of the way through the third pass.
    info.normalizedTime = _time;
    info.speed = s.speed;
    info.loop = s.loop;
    info._nameHash = std::hash<std::string_view>{}(s.name);
    info._valid = true;
    return info;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return layer == 0 && controller.FindState(stateName) >= 0;
}

std::string_view Animator::currentStateName() const {
    // The view points into the controller's own string, so it must not outlive a change to the
    // states.
    return _state < 0 ? std::string_view{}
                      : std::string_view(controller.states[static_cast<size_t>(_state)].name);
}

// ---- each frame ----------------------------------------------------------------------------------

void Animator::LateUpdate() {
    const float dt =
        updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(dt * speed);
}

void Animator::Advance(float seconds) {
    if (_state < 0) return;
    const int state = _state;
    const AnimatorState& s = controller.states[static_cast<size_t>(state)];
    // An event exactly at the entry time fires on the first step in the state.
    const float before = _justEntered ? std::nextafter(_time, -1.0f) : _time;
    _justEntered = false;
    // Time counts in passes: 0.5 seconds in a state of length 2 at speed 1 adds 0.25. The division
    // relies on Check having required a length above 0.
    _time += seconds * s.speed / s.length;
    FireEvents(before, _time);
    if (_state != state) return;  // an event played another state
    // A taken transition has already posed the new state through Enter, so motions are applied
    // only when none was taken.
    if (!TryTransitions()) ApplyMotions();
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        // The lookup is used as an index without a test for -1; Check refuses conditions on
        // unknown parameters when a controller is read.
        const Value& v = _values[static_cast<size_t>(controller.FindParameter(c.parameter))];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = v.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v.f < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is cut towards zero, so 2.9 compares as 2.
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    // No conditions counts as holding, which is what lets a transition wait on its exit time
    // alone.
    return true;
}

bool Animator::TryTransitions() {
    const std::string& current = controller.states[static_cast<size_t>(_state)].name;
    // "Any" transitions first, then the current state's, each in the order written.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller.transitions) {
            const bool fromAny = t.from == kAnyState;
            // Pass 0 keeps only "Any" transitions and pass 1 only those leaving the current state.
            if (fromAny != (pass == 0) || (!fromAny && t.from != current)) continue;
            if (fromAny && !t.canTransitionToSelf && t.to == current) continue;
            // _time is not wrapped, so in a looping state playing forwards an exit time of 0.75
            // stays satisfied in later passes, for example at 1.2.
            if (t.hasExitTime && _time < t.exitTime) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
            if (!ConditionsHold(t)) continue;
            for (const AnimatorCondition& c : t.conditions) {  // the triggers that fired are used up
                const int p = controller.FindParameter(c.parameter);
                if (controller.parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger)
                    _values[static_cast<size_t>(p)].b = false;
            }
            Enter(controller.FindState(t.to), 0);
            // At most one transition is taken per step; the new state's own transitions wait for
            // the next Advance.
            return true;
        }
    }
    return false;
}

void Animator::FireEvents(float from, float to) {
    // A step that stands still or runs backwards fires nothing.
    if (_state < 0 || !(to > from) || _firing) return;
    const int state = _state;
    const AnimatorState& s = controller.states[static_cast<size_t>(state)];
    if (s.events.empty()) return;
    // Passes crossed this step: every pass for a looping state, only the first otherwise.
    const float firstPass = std::max(0.0f, std::floor(from));
    const float lastPass = s.loop ? std::floor(to) : 0.0f;
    // For a loop stepping from 0.9 to 2.1, passes 0 to 2 are tried and an event at 0.5 fires once,
    // at 1.5. A non-looping state already past 1 has a first pass above its last, so nothing
    // fires. The cap of 100 passes bounds the work of a huge step.
    for (float pass = firstPass; pass <= lastPass && pass - firstPass < 100; ++pass) {
        for (size_t e = 0; e < s.events.size(); ++e) {
            const float at = pass + s.events[e].time;
            // The start is excluded and the end included, so an event at 0.5 fires in a step from
            // 0.4 to 0.5 and not again in the step from 0.5 to 0.6.
            if (at > from && at <= to) {
                _firing = true;  // an event that plays a state does not fire that state's events at once
                s.events[e].call.Invoke();
                _firing = false;
                // The remaining events belong to a state that has been left, so they are dropped.
                if (_state != state) return;
            }
        }
    }
}

void Animator::ApplyMotions() {
    if (_state < 0 || static_cast<size_t>(_state) >= _motionTargets.size()) return;
    const AnimatorState& s = controller.states[static_cast<size_t>(_state)];
    // A loop wraps, so 2.25 poses as 0.25; otherwise the state holds its final pose, with 1.4
    // posing as 1.
    const float t = s.loop ? _time - std::floor(_time) : std::clamp(_time, 0.0f, 1.0f);
    const auto& targets = _motionTargets[static_cast<size_t>(_state)];
    for (size_t m = 0; m < s.motions.size() && m < targets.size(); ++m) {
        Transform* target = targets[m].Get();
        if (!target) continue;
        const StateMotion& motion = s.motions[m];
        if (motion.animatePosition)
            target->SetLocalPosition(glm::mix(motion.positionFrom, motion.positionTo, t));
        if (motion.animateRotation) {
            // Euler angles blended, so a turn of 360 degrees spins once instead of standing still.
            target->SetLocalRotation(math::FromEuler(glm::mix(motion.rotationFrom, motion.rotationTo, t)));
        }
    }
}

}  // namespace farm
