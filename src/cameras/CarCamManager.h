#pragma once
// Cycles the view of the driven vehicle through ten modes: 0 the chase camera, 1 the orbit
// camera, 2 the cockpit and 3 the wheel marker of the vehicle, 4, 7, 8 and 9 mounts placed on the
// vehicle models (5 and 6 leave the view as it is). It sits on the camera object with the chase
// camera; the HUD's camera button (and its key, C) calls ChangeCamera, and a change of vehicle
// goes back to the chase view. The mouse wheel or a pinch zooms the chase and orbit views, a
// drag off the widgets turns the orbit view.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class CarCockpitCamera;
class CarWheelCamera;
class ChaseCamera;
class FixedCamera;
class OrbitCamera;

class CarCamManager final : public Component {
public:
    static constexpr std::string_view kTypeName = "CarCamManager";
    static constexpr int kModeCount = 10;

    // ---- editor values ----
    std::vector<Ref<Transform>> UpCamTransform, WheelCamTransform, CabinaCamTransform, FourthCamTransform;
    std::vector<Ref<Transform>> Targets;  // not read
    bool useOrbitCamera = true;
    bool useFixedCamera = false;
    /// Which of the ten modes may be chosen; empty: all.
    std::vector<bool> enabledCams;
    float dist = 10;
    float height = 5;
    static void Describe(Fields<CarCamManager>& f);
    bool CheckSceneData(std::string& field, std::string& reason) const;

    // ---- state ----
    Ref<Transform> currentUpCamTransform, currentWheelCamTransform, currentCabinaCamTransform,
        currentFourthCamTransform;
    int cameraChangeCount = 0;
    Ref<Transform> target;
    /// The player's zoom of the chase and orbit views, 1 as authored.
    float zoom = 1;

    void ChangeCamera();
    void DefaultCamera();
    /// The walker's first-person view: the camera hangs at `head` until DefaultCamera.
    void FollowWalker(Transform* head);
    /// The mount the camera hangs on now (a marker's, a mount's or the walker's head's name), or
    /// "" for the chase and orbit views.
    std::string_view mountName() const;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void TakeCurrentMounts();
    /// Applies the mode; false when the driven vehicle has nothing for it.
    bool Apply(int mode);
    void AttachTo(Transform* mount);
    Transform* MountOf(const std::vector<Ref<Transform>>& mounts) const;
    void ApplyChaseSettingsOfVehicle(Transform& vehicle);
    /// Follows the fingers that went down off the widgets; their count, and one's movement.
    int TrackViewFingers(Vector2& drag);
    void Zoom(int fingers);

    Ref<ChaseCamera> _chase;
    Ref<OrbitCamera> _orbit;
    Ref<FixedCamera> _fixed;
    Ref<CarCockpitCamera> _cockpit;
    Ref<CarWheelCamera> _wheel;
    Ref<Transform> _mount;
    /// Fingers that went down off the widgets (they may turn and pinch the view), by slot.
    std::array<int, 4> _viewFingers{};
    std::array<Vector2, 2> _viewPoints{};
    float _pinchSpan = 0;
};

}  // namespace farm
