#pragma once
// How rough the ride of the driven vehicle is, for the camera's wobble: full in mud and snow, less
// on open country (the terrain off the roads and the yard), none on the roads, the yard's gravel
// or anything built; and the faster the vehicle goes the more of it shows, none at a standstill.

#include <string_view>
#include <vector>

#include "cameras/CameraShake.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace farm {

class VehicleController;

class RoughRide final : public Component {
public:
    static constexpr std::string_view kTypeName = "RoughRide";
    Ref<CameraShake> shake;
    /// Roughness in mud or snow, and on open country.
    float dirtRoughness = 1;
    float offRoadRoughness = 0.45f;
    /// km/h at which the roughness shows in full.
    float fullAtSpeed = 25;
    /// Smooth ground: road pieces from (x, z) to (z, w), each `roadHalfWidth` either side of its
    /// line, and areas as ellipses about (x, y) with half-axes (z, w) along x and z.
    std::vector<Vector4> roads;
    float roadHalfWidth = 4.5f;
    std::vector<Vector4> smoothAreas;
    static void Describe(Fields<RoughRide>& f) {
        f("shake", &RoughRide::shake)("dirtRoughness", &RoughRide::dirtRoughness)(
            "offRoadRoughness", &RoughRide::offRoadRoughness)("fullAtSpeed", &RoughRide::fullAtSpeed);
        f("roads", &RoughRide::roads)("roadHalfWidth", &RoughRide::roadHalfWidth)("smoothAreas",
                                                                                  &RoughRide::smoothAreas);
    }

    /// The roughness of the open country at `x`, `z` (world metres): 0 on a road or a smooth area.
    float OffRoadRoughnessAt(float x, float z) const;
    /// The wobble's strength for a vehicle at `speed` km/h on ground of `roughness`.
    float StrengthAt(float roughness, float speed) const;

    void Update() override;

private:
    /// The roughness under the driven vehicle: mud and snow, else 0 unless a wheel stands on the
    /// terrain (a bridge or a floor is smooth).
    float RoughnessUnder(const VehicleController& controller, bool inDirt) const;
};

}  // namespace farm
