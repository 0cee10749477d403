#pragma once
// What mud and snow do to the driven vehicle while it is in dirt: its tyres grip less (the wheels'
// friction stiffness scaled down), the ground holds it back more (a higher rolling resistance),
// and earth (or snow, over a snow area) flies from the wheels once it moves. The vehicle's own values come
// back when it leaves, or when the player takes another.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/VehicleController.h"

namespace farm {

class CarView;

class SoftGroundGrip : public Component {
public:
    static constexpr std::string_view kTypeName = "SoftGroundGrip";
    /// Share of the tyres' grip left on soft ground.
    float gripShare = 0.55f;
    /// Rolling resistance on soft ground, of the weight (hard ground has the vehicle's own).
    float rollingResistance = 0.16f;
    /// Thrown up behind the vehicle while it moves in dirt faster than sprayFromSpeed (km/h).
    Ref<ParticleSystem> spray;
    float sprayFromSpeed = 3;
    /// The spray's colour in mud, and over the snow: inside the bounds of one of `snowAreas`.
    Color mudColor{0.3f, 0.22f, 0.14f, 1};
    Color snowColor{0.94f, 0.96f, 1, 1};
    std::vector<Ref<Collider>> snowAreas;
    static void Describe(Fields<SoftGroundGrip>& f) {
        f("gripShare", &SoftGroundGrip::gripShare)("rollingResistance", &SoftGroundGrip::rollingResistance);
        f("spray", &SoftGroundGrip::spray)("sprayFromSpeed", &SoftGroundGrip::sprayFromSpeed);
        f("mudColor", &SoftGroundGrip::mudColor)("snowColor", &SoftGroundGrip::snowColor)(
            "snowAreas", &SoftGroundGrip::snowAreas);
    }

    void Update() override;
    void OnDisable() override { Restore(); }
    bool softened() const { return _softened.Get() != nullptr; }

private:
    struct WheelGrip {
        float forward = 1, sideways = 1;
    };
    void Soften(VehicleController& controller);
    void Restore();
    void Spray(const CarView* car, const VehicleController* controller, bool inDirt);
    bool OverSnow(const Vector3& point) const;

    Ref<VehicleController> _softened;
    float _ownRollingResistance = 0;
    std::vector<WheelGrip> _ownGrip;
};

}  // namespace farm
