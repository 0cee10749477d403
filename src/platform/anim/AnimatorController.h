#pragma once
// The state machine an Animator runs, written in scene data inside the Animator:
//
//   "controller": {
//     "parameters": [{"name": "Active", "type": "Bool"}, {"name": "VehicleWorks", "type": "Trigger"}],
//     "states": [{"name": "Idle"}, {"name": "Work", "length": 2, "loop": true,
//                 "motions": [{"target": "Reel", "animateRotation": true, "rotationTo": [360, 0, 0]}],
//                 "events": [{"time": 0.5, "call": {"target": "..", "component": "X", "method": "Y"}}]}],
//     "transitions": [{"from": "Idle", "to": "Work", "conditions": [{"parameter": "Active", "mode": "If"}]},
//                     {"from": "Any", "to": "Idle", "conditions": [{"parameter": "VehicleWorks", "mode":
//                     "If"}]}],
//     "defaultState": "Idle" }          // else the first state
//
// Transitions are instant (a duration is accepted and ignored). Names are checked when read.

#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/SceneCall.h"

namespace farm {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
constexpr auto EnumNames(AnimatorParameterType) {
    return std::array{
        std::pair{AnimatorParameterType::Float, "Float"}, std::pair{AnimatorParameterType::Int, "Int"},
        std::pair{AnimatorParameterType::Bool, "Bool"}, std::pair{AnimatorParameterType::Trigger, "Trigger"}};
}

/// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
constexpr auto EnumNames(AnimatorConditionMode) {
    return std::array{std::pair{AnimatorConditionMode::If, "If"},
                      std::pair{AnimatorConditionMode::IfNot, "IfNot"},
                      std::pair{AnimatorConditionMode::Greater, "Greater"},
                      std::pair{AnimatorConditionMode::Less, "Less"},
                      std::pair{AnimatorConditionMode::Equals, "Equals"},
                      std::pair{AnimatorConditionMode::NotEqual, "NotEqual"}};
}

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    static void Describe(Fields<AnimatorParameter>& f) {
        f("name", &AnimatorParameter::name)("type", &AnimatorParameter::type);
        f("defaultFloat", &AnimatorParameter::defaultFloat)("defaultInt", &AnimatorParameter::defaultInt);
        f("defaultBool", &AnimatorParameter::defaultBool);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    static void Describe(Fields<AnimatorCondition>& f) {
        f("parameter", &AnimatorCondition::parameter)("mode", &AnimatorCondition::mode);
        f("threshold", &AnimatorCondition::threshold);
    }
};

inline constexpr std::string_view kAnyState = "Any";

struct AnimatorTransition {
    /// A state name, or "Any" for a transition from every state.
    std::string from;
    std::string to;
    /// All must hold; none means the transition waits only for its exit time.
    std::vector<AnimatorCondition> conditions;
    /// Leave only once the state's normalised time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    /// For "Any" transitions: may re-enter the state it would leave.
    bool canTransitionToSelf = false;
    static void Describe(Fields<AnimatorTransition>& f) {
        f("from", &AnimatorTransition::from)("to", &AnimatorTransition::to);
        f("conditions", &AnimatorTransition::conditions)("hasExitTime", &AnimatorTransition::hasExitTime);
        f("exitTime", &AnimatorTransition::exitTime)("duration", &AnimatorTransition::duration);
        f("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    }
};

/// A transform moved by a state: from one local placement to another over one length.
struct StateMotion {
    /// Child path from the animator's object; empty for the object itself.
    std::string target;
    bool animatePosition = false;
    Vector3 positionFrom{0, 0, 0};
    Vector3 positionTo{0, 0, 0};
    bool animateRotation = false;
    Vector3 rotationFrom{0, 0, 0};  // Euler degrees
    Vector3 rotationTo{0, 0, 0};
    static void Describe(Fields<StateMotion>& f) {
        f("target", &StateMotion::target)("animatePosition", &StateMotion::animatePosition);
        f("positionFrom", &StateMotion::positionFrom)("positionTo", &StateMotion::positionTo);
        f("animateRotation", &StateMotion::animateRotation)("rotationFrom", &StateMotion::rotationFrom);
        f("rotationTo", &StateMotion::rotationTo);
    }
};

/// A call made when the state's normalised time passes `time` (0..1; once per loop).
struct AnimationEvent {
    float time = 0;
    SceneCall call;
    static void Describe(Fields<AnimationEvent>& f) {
        f("time", &AnimationEvent::time)("call", &AnimationEvent::call);
    }
};

struct AnimatorState {
    std::string name;
    /// Seconds of one pass at speed 1.
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<StateMotion> motions;
    std::vector<AnimationEvent> events;
    static void Describe(Fields<AnimatorState>& f) {
        f("name", &AnimatorState::name)("length", &AnimatorState::length)("loop", &AnimatorState::loop);
        f("speed", &AnimatorState::speed)("motions", &AnimatorState::motions)("events",
                                                                              &AnimatorState::events);
    }
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    static void Describe(Fields<AnimatorController>& f) {
        f("parameters", &AnimatorController::parameters)("states", &AnimatorController::states);
        f("transitions", &AnimatorController::transitions)("defaultState", &AnimatorController::defaultState);
    }

    /// Empty when every name resolves and every condition fits its parameter; else the first fault.
    std::string Check() const;
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

/// Reads the fields, then refuses a controller whose names do not resolve.
template <>
struct FieldTraits<AnimatorController> {
    static void Read(const Json& j, AnimatorController& v, ReadContext& ctx);
    static void Copy(const AnimatorController& src, AnimatorController& dst, const CopyContext& ctx);
};

}  // namespace farm
