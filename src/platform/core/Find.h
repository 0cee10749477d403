#pragma once
// Looking objects up in the loaded scenes (the active one and the surviving objects).
// Linear walks: for start-up and occasional use, not for every frame.

#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace farm {

namespace detail {
template <class Visit>
void ForEachRoot(Visit&& visit) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    for (Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
        for (const auto& root : scene->roots()) visit(*root);
}
}  // namespace detail

/// The first component of type T on an active object (or any object when asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::ForEachRoot([&](SceneObject& root) {
        if (!found) found = root.GetComponentInChildren<T>(includeInactive);
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> all;
    detail::ForEachRoot([&](SceneObject& root) {
        for (T* t : root.GetComponentsInChildren<T>(includeInactive)) all.push_back(t);
    });
    return all;
}

/// Active objects with the tag.
std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);
SceneObject* FindWithTag(std::string_view tag);
/// An active object by name, or by a path "Root/Child" from a root.
SceneObject* FindObject(std::string_view nameOrPath);

}  // namespace farm
