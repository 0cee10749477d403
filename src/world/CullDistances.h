#pragma once
// The camera's per-layer view distances, by day and by night: small and far things (props,
// scattered trees) are left out where the haze or the dark hides them anyway, and the far plane
// follows the time of day. Applied at the first frame, then every `checkSeconds` of game time from
// the day-night cycle's phase (by day without a cycle).

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "world/DayNightController.h"

namespace farm {

class CullDistances final : public Component {
public:
    static constexpr std::string_view kTypeName = "CullDistances";
    /// One entry per layer (0: as far as the far plane), by day and by night.
    std::vector<float> distances;
    std::vector<float> nightDistances;
    float farClipPlane = 150;
    float nightFarClipPlane = 220;
    float checkSeconds = 5;
    Ref<DayNightController> dnc;
    static void Describe(Fields<CullDistances>& f) {
        using C = CullDistances;
        f("distances", &C::distances)("nightDistances", &C::nightDistances)("farClipPlane", &C::farClipPlane);
        f("nightFarClipPlane", &C::nightFarClipPlane)("checkSeconds", &C::checkSeconds)("dnc", &C::dnc);
    }

    /// Sets the camera's distances and far plane for night or day.
    void Apply(bool night);

    void Start() override;

private:
    Routine FollowTheDay();

    Ref<Camera> _camera;
};

}  // namespace farm
