#pragma once
// Moves the tow truck's fork: down while nothing hangs on it, up once a car is coupled, so the
// car's front wheels leave the ground. The fork's hydraulic sound plays while it moves.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class PlayerAnimSounds;
class VehicleController;

class TowForkLift : public Component {
public:
    static constexpr std::string_view kTypeName = "TowForkLift";
    /// The fork and its model, moved together (local heights on the truck).
    Ref<Transform> fork, forkModel;
    float lowered = 0.0f, lifted = 0.5f;  // metres above the fork's authored place
    float speed = 0.35f;                  // m/s
    Ref<PlayerAnimSounds> sounds;
    static void Describe(Fields<TowForkLift>& f);

    void Start() override;
    void Update() override;

private:
    Ref<VehicleController> _vehicle;
    Vector3 _forkRest{0}, _modelRest{0};
    float _height = 0;
    bool _moving = false;
};

}  // namespace farm
