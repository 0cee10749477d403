#pragma once
// The tow truck's fork: offers ATTACH while both tips touch the same broken car, couples it with
// the joint of its model on a press, and lets it go when tow mode is switched off. Hard knocks of
// the truck cost 30 s of a running countdown.
//
// Each frame, in order: the timers; the release check; the offer check (which may couple); else
// the button shows DETACH while coupled and ATTACH, not pressable, otherwise.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class Button;
class CarEvacuation;
class ConfigurableJoint;
class Text;
class Timer;
class Tow;
class VehicleController;

class TowController : public Component {
public:
    static constexpr std::string_view kTypeName = "TowController";
    static constexpr const char* kAttachCaption = "ATTACH";
    static constexpr const char* kDetachCaption = "DETACH";
    static constexpr float kAttachWindowSeconds = 1.0f;
    static constexpr float kCoolDownSeconds = 3.0f;
    static constexpr float kKnockSpeed = 7.0f;
    static constexpr float kKnockPauseSeconds = 5.0f;
    static constexpr float kKnockPenaltySeconds = 30.0f;
    static inline const Vector3 KAMAZOFFSET{0, 1.5f, 7};

    Vector3 standartOffset{0, 0, 0};
    Ref<SceneObject> carHand;
    Ref<Button> attachCar;
    Ref<Tow> towTipLeft, towTipRight;
    Ref<SceneObject> towObject;
    Ref<Timer> timer;
    static void Describe(Fields<TowController>& f);

    Event<const std::string&> CarCoupled;
    Event<> CarDecoupled;

    void ClickedAttach();

    CarEvacuation* car() const;
    ConfigurableJoint* joint() const;
    bool canAttach() const { return _canAttach; }
    VehicleController* vehicleController() const;

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool ReleaseIfLoose();
    bool OfferCar();
    void ShowButton(bool pressable, const char* caption);
    void Couple(SceneObject& carObject);
    void Release();
    void RaiseDecoupled();

    Ref<Text> _attachCarText;
    Ref<Button> _towButton;
    Ref<VehicleController> _vehicleController;
    Ref<CarEvacuation> _car;
    Ref<ConfigurableJoint> _joint1;
    float _damageTimer = 0;
    float _cullDownTimer = 0;
    bool _canAttach = false;
};

}  // namespace farm
