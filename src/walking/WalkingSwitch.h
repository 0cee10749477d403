#pragma once
// Getting out of the driven vehicle to walk, and back in: out, the walker stands beside the
// driver's door (the other side if that is blocked), the vehicle stops and the view moves to the
// walker's eyes; in, near the vehicle left (or, in the free ride, any of the farm's), the walker
// goes and the chase view comes back. The HUD's buttons and the "get_out" key call GetOut and GetIn.
// Near a vehicle, the Get in button shows with a line naming the key and the vehicle; ChangeView
// (the "camera" key on foot) moves the view between the walker's eyes and behind its back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "walking/MessageEnterToCar.h"

namespace farm {

class CarView;

class WalkingSwitch final : public Component {
public:
    static constexpr std::string_view kTypeName = "WalkingSwitch";
    Ref<SceneObject> person;                   // the walker, hidden while driving
    std::vector<Ref<SceneObject>> drivingHud;  // shown while driving
    Ref<SceneObject> walkingHud;               // shown while walking
    Ref<SceneObject> getInButton;              // shown while a vehicle is near enough to get in
    Ref<Text> getInHint;                       // says which key gets into which vehicle
    Ref<Transform> behindView;                 // the mount behind the walker's back, for ChangeView
    float reach = 6;                           // metres from the walker to a vehicle's middle to get in
    static constexpr std::string_view kTooFar = "Walk up to your vehicle to get in";
    static void Describe(Fields<WalkingSwitch>& f) {
        f("person", &WalkingSwitch::person)("drivingHud", &WalkingSwitch::drivingHud)(
            "walkingHud", &WalkingSwitch::walkingHud)("getInButton", &WalkingSwitch::getInButton)(
            "reach", &WalkingSwitch::reach);
        f("getInHint", &WalkingSwitch::getInHint)("behindView", &WalkingSwitch::behindView);
        f.Action("GetOut", &WalkingSwitch::GetOut).Action("GetIn", &WalkingSwitch::GetIn);
        f.Action("ChangeView", &WalkingSwitch::ChangeView);
    }

    bool onFoot() const;
    void GetOut();
    void GetIn();
    /// On foot: from the eyes to behind the back, or back to the eyes.
    void ChangeView();
    bool viewFromBehind() const { return _fromBehind; }
    /// The vehicle the walker may get into now, or nothing.
    std::optional<MessageEnterToCar> EnterOffer() const;
    /// The hint's words: "Press E to get in the tractor".
    static std::string GetInHint(std::string_view key, std::string_view vehicle);

    void Update() override;

private:
    /// The vehicle the walker may get into now, or nullptr.
    CarView* NearVehicle() const;
    void ShowDrivingHud(bool shown);
    /// Where beside the vehicle the walker stands: the driver's side unless something is there.
    static Vector3 PlaceBeside(const Transform& vehicle);
    void ShowGetInHint(CarView* near);
    std::vector<Ref<CarView>> _enterable;  // taken when getting out, so walking frames look up nothing
    Ref<CarView> _hinted;                  // the vehicle the hint names
    unsigned _hintedKeys = ~0u;            // the key bindings' revision it names
    bool _fromBehind = false;
};

}  // namespace farm
