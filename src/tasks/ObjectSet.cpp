/*
 * Switches a task's objects in one pass; a missing entry is reported by its index, counted from 0,
 * and does not keep later entries from being switched.
 */
#include "tasks/ObjectSet.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace farm {

void ObjectSet::Describe(Fields<ObjectSet>& f) {
    f("objects", &ObjectSet::objects);
}

void ObjectSet::SetActive(bool active) const {
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject* object = objects[i].Get();
        if (!object) {
            Log::Warning("ObjectSet: object " + std::to_string(i) + " is missing; skipped");
            continue;
        }
        object->SetActive(active);
    }
}

}  // namespace farm
