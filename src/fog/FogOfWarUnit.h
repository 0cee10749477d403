#pragma once
// Something that reveals the map around itself (a vehicle of the player's): every
// updateFrequency seconds it clears the fog within `radius`, the colliders of lineOfSightMask
// blocking its view.

#include <cstdint>
#include <string_view>

#include "fog/FogSight.h"
#include "platform/core/Component.h"

namespace farm {

class FogOfWarUnit : public Component {
public:
    static constexpr std::string_view kTypeName = "FogOfWarUnit";

    /// World units.
    float radius = 5;
    uint32_t lineOfSightMask = 0;

    static void Describe(Fields<FogOfWarUnit>& f) {
        f("radius", &FogOfWarUnit::radius)("lineOfSightMask", &FogOfWarUnit::lineOfSightMask);
    }

    /// The fog's period, or 0 without a fog.
    float updateFrequency() const;

    void Start() override;
    void Update() override;

private:
    float _countdown = 0;
    FogSight _sight;
};

}  // namespace farm
