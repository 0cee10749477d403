#pragma once
// Pulls the player's vehicle out of the pond or the river: once it is in water deeper than its
// wheels, it is set down on the nearest dry shore, at rest and facing away from the water, and the
// player reads why ("Pulled out of the water"). The water is given as rectangles lying at
// `surface` height:
//
//   {"type": "WaterRescue", "surface": -1.2,
//    "areas": [{"center": [-125, 65], "halfSize": [28, 28], "yaw": 0, "round": true}, ...]}

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace farm {

struct WaterArea {
    Vector2 center{0, 0};    // x, z
    Vector2 halfSize{1, 1};  // along the area's own x and z
    float yaw = 0;           // degrees, as the water's plane is turned
    bool round = false;      // a pond: its shore lies all round, not to the sides of a stream
    static void Describe(Fields<WaterArea>& f) {
        f("center", &WaterArea::center)("halfSize", &WaterArea::halfSize)("yaw", &WaterArea::yaw)(
            "round", &WaterArea::round);
    }
};

class WaterRescue : public Component {
public:
    static constexpr std::string_view kTypeName = "WaterRescue";
    float surface = 0;
    float depth = 0.2f;  // metres under the surface the vehicle's origin goes before it is pulled out
    std::vector<WaterArea> areas;
    std::string message = "Pulled out of the water";
    static void Describe(Fields<WaterRescue>& f) {
        f("surface", &WaterRescue::surface)("depth", &WaterRescue::depth)("areas", &WaterRescue::areas)(
            "message", &WaterRescue::message);
    }

    void FixedUpdate() override;

private:
    const WaterArea* AreaAt(Vector3 p) const;
    /// Dry ground from `p` outwards, a few metres past the water's edge, and the way out.
    Vector3 Shore(const WaterArea& area, Vector3 p, Vector3& outwards) const;
    Routine HoldStill(Ref<class Rigidbody> body);
};

}  // namespace farm
