#pragma once
// A unit with a place it is heading for, for code that moves units over the map.

#include "fog/FogOfWarUnit.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

struct FOWUnit {
    explicit FOWUnit(FogOfWarUnit& unit_) : unit(&unit_), transform(unit_.transform()) {
        destination = transform->position();
    }

    Vector3 destination{0, 0, 0};
    Ref<FogOfWarUnit> unit;
    Ref<Transform> transform;

    /// The unit's position; the origin once its object is gone.
    Vector3 position() const {
        const Transform* t = transform.Get();
        return t ? t->position() : Vector3(0);
    }
    void SetPosition(const Vector3& p) const {
        if (Transform* t = transform.Get()) t->SetPosition(p);
    }
};

}  // namespace farm
