#pragma once
// A tall see-through marker (a task's glowing column) fades out as the camera comes near its
// axis, so a player arriving at the target sees the ground and not a wash of colour over half the
// screen; seen from afar it keeps its own alpha.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace farm {

class FadeNearCamera : public Component {
public:
    static constexpr std::string_view kTypeName = "FadeNearCamera";
    /// The marker's radius in its own units; the object's scale makes it the world's.
    float radius = 1;
    /// The camera's distance from the axis, in radii, where the fade begins and where the marker is gone.
    float fadeFrom = 4;
    float goneAt = 2;
    static void Describe(Fields<FadeNearCamera>& f) {
        f("radius", &FadeNearCamera::radius)("fadeFrom", &FadeNearCamera::fadeFrom)("goneAt",
                                                                                    &FadeNearCamera::goneAt);
    }

    /// The share of the marker's alpha shown with the camera `distance` from its axis, for a
    /// marker of world radius `worldRadius`.
    float Visibility(float distance, float worldRadius) const;

    void Start() override;
    void LateUpdate() override;

private:
    Color _color{1, 1, 1, 1};
    bool _started = false;
};

}  // namespace farm
