#pragma once
// The collider of a terrain: a heightfield following the terrain's samples.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"  // reference fields pick their target through it
#include "platform/physics/Collider.h"

namespace farm {

class Terrain;

class TerrainCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "TerrainCollider";
    Ref<Terrain> terrain;  // none: the terrain on this collider's object
    static void Describe(Fields<TerrainCollider>& f) { f("terrain", &TerrainCollider::terrain); }

    /// The terrain whose heights this collider follows, or nullptr.
    Terrain* source() const;
    ShapeSpec shapeSpec() const override;
    Bounds bounds() const override;

protected:
    Bounds LocalBounds() const override;
};

}  // namespace farm
