#pragma once
// A list of scene objects that a task switches on or off together.

#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace farm {

class SceneObject;

struct ObjectSet {
    std::vector<Ref<SceneObject>> objects;

    static void Describe(Fields<ObjectSet>& f);

    /// Walks the objects in order; entries that name no live object are logged and skipped.
    void SetActive(bool active) const;
};

}  // namespace farm
