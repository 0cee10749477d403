#pragma once
// An action together with the object it belongs to; whoever keeps it runs it only while that
// object lives. It cannot be made from a capturing callable alone, so a kept action never outlives
// what it captured; a plain function, which captures nothing, needs no owner.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace farm {

class OwnedAction {
public:
    /// No action.
    OwnedAction() = default;
    OwnedAction(std::nullptr_t) {}
    OwnedAction(void (*function)()) : _run(function) {}
    OwnedAction(const Object& owner, std::function<void()> run) : _owner(&owner), _run(std::move(run)) {}
    template <class C>
    requires std::is_base_of_v<Object, C> OwnedAction(C* owner, void (C::*method)())
        : _owner(owner), _run([owner, method] { (owner->*method)(); }) {}

    explicit operator bool() const { return static_cast<bool>(_run); }
    /// Null for a plain function.
    const Object* owner() const { return _owner; }
    /// The callable, for a keeper that ties it to owner() (an event handler with that owner).
    std::function<void()> Take() && { return std::move(_run); }

private:
    const Object* _owner = nullptr;
    std::function<void()> _run;
};

}  // namespace farm
