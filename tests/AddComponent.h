#pragma once
// Adding a component in a test's set-up, where a null would only crash the test later.

#include <cstdlib>

#include "platform/core/SceneObject.h"

namespace farm::test {

/// AddComponent that never hands back null (the compiler cannot see that it does not).
template <class T>
T& Add(SceneObject* o) {
    T* t = o->AddComponent<T>();
    if (!t) std::abort();
    return *t;
}

}  // namespace farm::test
