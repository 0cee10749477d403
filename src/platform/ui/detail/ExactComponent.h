#pragma once
// Finding a component of an exact (final-in-practice) type by its type record: a pointer compare
// instead of a dynamic_cast, for the layout and hit-test walks that run for every widget.

#include "platform/core/SceneObject.h"

namespace farm::detail {

template <class T>
T* ExactComponent(const SceneObject& object) {
    const ComponentType* type = &TypeOf<T>();
    for (const auto& c : object.components())
        if (&c->type() == type) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace farm::detail
