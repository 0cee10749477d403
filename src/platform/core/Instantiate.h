#pragma once
// Copies of scene objects and templates: the object, its children and their components' editor
// field values. References that point inside the copied tree are moved to the copies; the rest
// keep their targets. The copy keeps the original's name.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace farm {

/// A detached copy (no lifecycle runs); nullptr with `error` set if a component can't be copied.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, std::string* error = nullptr);

/// A live copy under `parent` (local placement kept), or a root of the active scene.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
/// A live copy placed at a world position and rotation.
SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

/// Copies the object holding `component` and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* component, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    if (!component) return nullptr;
    const SceneObject* source = component->sceneObject();
    SceneObject* copy = Instantiate(source, position, rotation, parent);
    if (!copy) return nullptr;
    const auto& from = source->components();
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == component) return static_cast<T*>(copy->components()[i].get());
    return nullptr;
}

}  // namespace farm
