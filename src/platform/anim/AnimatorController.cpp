/*
 * Looks up states and parameters by name and validates controllers as they are read from JSON.
 * Read hands each key to its registered field reader and then runs Check on the finished object.
 * That last step matters to Animator, which uses the results of FindState and FindParameter as
 * indices in its transition code without testing for -1.
 */
#include "platform/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

namespace farm {
namespace {

// Keeps each condition on a value that Animator::ConditionsHold compares: the flag for If and
// IfNot, the float for Greater and Less, the integer for Equals and NotEqual. Floats are refused
// for equality because that comparison works on whole numbers.
bool Fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot:
            return type == T::Bool || type == T::Trigger;
        case M::Greater:
        case M::Less:
            return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    return false;
}

}  // namespace

int AnimatorController::FindState(std::string_view name) const {
    // The first match wins, and Check depends on this to spot duplicates.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string AnimatorController::Check() const {
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        const std::string at = "states[" + std::to_string(i) + "]";
        if (s.name.empty()) return at + ": a state needs a name";
        if (s.name == kAnyState) return at + ": \"Any\" names every state and can't name one";
        // A repeated name finds its earlier holder: for the same name at 0 and 2, the lookup at 2
        // returns 0 and differs.
        if (FindState(s.name) != static_cast<int>(i)) return at + ": a second state named \"" + s.name + "\"";
        // Written as a negation so that NaN is refused as well as zero and negative lengths.
        if (!(s.length > 0)) return at + ": state \"" + s.name + "\" needs a length above 0";
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string at = "parameters[" + std::to_string(i) + "]";
        if (parameters[i].name.empty()) return at + ": a parameter needs a name";
        if (FindParameter(parameters[i].name) != static_cast<int>(i))
            return at + ": a second parameter named \"" + parameters[i].name + "\"";
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        const std::string at = "transitions[" + std::to_string(i) + "]";
        if (t.from != kAnyState && FindState(t.from) < 0)
            return at + ": no state \"" + t.from + "\" to leave";
        // "Any" is refused as a destination too, since no state may carry that name.
        if (FindState(t.to) < 0) return at + ": no state \"" + t.to + "\" to enter";
        for (const AnimatorCondition& c : t.conditions) {
            const int p = FindParameter(c.parameter);
            if (p < 0) return at + ": no parameter \"" + c.parameter + "\"";
            if (!Fits(c.mode, parameters[static_cast<size_t>(p)].type))
                return at + ": condition " + std::string(EnumName(c.mode)) + " does not fit the " +
                       std::string(EnumName(parameters[static_cast<size_t>(p)].type)) + " parameter \"" +
                       c.parameter + "\"";
        }
    }
    // An empty default is valid and makes Animator start in the first state.
    if (!defaultState.empty() && FindState(defaultState) < 0)
        return "no state \"" + defaultState + "\" to start in";
    return {};
}

void FieldTraits<AnimatorController>::Read(const Json& j, AnimatorController& v, ReadContext& ctx) {
    // Keys that are absent leave the matching members of v as they were.
    if (!j.is_object()) ctx.Fail("expected an object, got " + j.dump());
    const Fields<AnimatorController>& fields = FieldsOf<AnimatorController>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo<AnimatorController>* f = fields.Find(it.key());
        ctx.PushField(it.key());
        // The pointer is used right after this, so the code depends on Fail not returning. The key
        // is pushed first so that it is on the context when a failure is raised.
        if (!f) ctx.Fail("unknown field");
        f->read(it.value(), v, ctx);
        ctx.PopField();
    }
    // Checked only after the loop, because transitions refer to states and parameters that may be
    // read after them.
    if (std::string fault = v.Check(); !fault.empty()) ctx.Fail(fault);
}

void FieldTraits<AnimatorController>::Copy(const AnimatorController& src, AnimatorController& dst,
                                           const CopyContext& ctx) {
    // Copies through the registered field copiers so that each one receives ctx; Check is not run
    // again.
    for (const auto& f : FieldsOf<AnimatorController>().List()) f.copy(src, dst, ctx);
}

}  // namespace farm
