#pragma once
// One piece of work asked of the player: a career level or a free-ride task. A plain record,
// edited in scene data; every field starts zero, false or absent.

#include <cstdint>
#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "session/ItemType.h"
#include "state/GameTypes.h"
#include "tasks/ObjectSet.h"

namespace farm {

class Transform;

struct Task {
    Ref<Transform> position;   // target place; may be absent
    float radius = 0;          // target zone radius; 0: no zone, no arrow
    std::int32_t reward = 0;   // gold
    std::string special_name;  // free text, read by nobody
    std::string description;   // written with "\n" as two characters for line breaks
    Ref<Transform> startPosition;
    CarType carType = CarType::Traktor;
    ItemType actionRequired = ItemType::No;
    std::int32_t quantityActionRequired = 0;
    ObjectSet setObjectsActiveForTask;
    ObjectSet setObjectsInactiveForTask;
    ObjectSet setObjectsInactiveAfterTask;
    ObjectSet setObjectsActiveAfterTask;

    static void Describe(Fields<Task>& f);

    /// The description as shown: each backslash followed by 'n' becomes a line break.
    std::string DescriptionText() const;
};

}  // namespace farm
