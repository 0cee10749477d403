/*
 * Couples a towable car to the truck's fork with a joint and lets it go again. Each Update first
 * drops a tow that no longer holds, then offers a car touched by both fork tips, and otherwise
 * sets the button for the current state. A click only opens a short window; OfferCar does the
 * coupling while it is open. The vehicle controller's coupled flag is shared: Couple and Release
 * write it, and clearing it elsewhere makes the next Update release the car. Hard knocks of the
 * truck itself cost time on the countdown.
 */
#include "towing/TowController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "feedback/LevelSteps.h"
#include "feedback/Timer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "towing/CarEvacuation.h"
#include "towing/Tow.h"
#include "towing/TowJointTable.h"

namespace farm {

void TowController::Describe(Fields<TowController>& f) {
    using T = TowController;
    f("standartOffset", &T::standartOffset)("carHand", &T::carHand)("attachCar", &T::attachCar);
    f("towTipLeft", &T::towTipLeft)("towTipRight", &T::towTipRight)("towObject", &T::towObject)("timer",
                                                                                                &T::timer);
    f.Action("ClickedAttach", &T::ClickedAttach);
}

CarEvacuation* TowController::car() const {
    return _car.Get();
}

ConfigurableJoint* TowController::joint() const {
    return _joint1.Get();
}

VehicleController* TowController::vehicleController() const {
    return _vehicleController.Get();
}

void TowController::Start() {
    // Both timers start at their limits, so the first knock or coupling need not wait out a pause.
    _damageTimer = kKnockPauseSeconds;
    _cullDownTimer = kCoolDownSeconds;
    if (Button* b = attachCar.Get()) _attachCarText = b->sceneObject()->GetComponentInChildren<Text>(true);
    if (SceneObject* o = towObject.Get()) _towButton = o->GetComponent<Button>();
    _vehicleController = GetComponent<VehicleController>();
    if (VehicleController* v = _vehicleController.Get()) {
        untilDestroyed += v->TowDecouple.Add(this, &TowController::RaiseDecoupled);
    } else {
        Log::Warning("TowController on '" + name() + "' has no vehicle controller");
    }
}

void TowController::RaiseDecoupled() {
    CarDecoupled.Invoke();
}

void TowController::ClickedAttach() {
    _canAttach = true;
    // Without this, the timer of an earlier click would close the window opened by this one too
    // early.
    StopRoutine("AttachWindow");
    Invoke([this] { _canAttach = false; }, kAttachWindowSeconds, "AttachWindow");
}

void TowController::Update() {
    _damageTimer += Time::deltaTime();
    _cullDownTimer += Time::deltaTime();
    // A frame that releases a car stops here, so it cannot offer the same car again at once.
    if (ReleaseIfLoose()) return;
    if (OfferCar()) return;
    const VehicleController* v = _vehicleController.Get();
    if (v && v->coupled)
        ShowButton(true, kDetachCaption);
    else
        ShowButton(false, kAttachCaption);
}

bool TowController::ReleaseIfLoose() {
    ConfigurableJoint* j = _joint1.Get();
    if (!j) return false;
    const VehicleController* v = _vehicleController.Get();
    const bool towMode = v && v->towMode;
    const bool coupled = v && v->coupled;
    // The tow holds only while all three are true. A joint that found no body to connect is
    // therefore dropped on the next Update.
    if (towMode && j->connectedBody && coupled) return false;
    Release();
    return true;
}

// A truck switched off (a free-ride tow task's end) lets its car go: switched on again for the
// next task, it must not pull the car back from wherever that was put.
void TowController::OnDisable() {
    if (_joint1) Release();
}

void TowController::Release() {
    if (CarEvacuation* c = _car.Get()) c->ChangeState(EvacuationState::Decoupled);
    _car = nullptr;
    if (ConfigurableJoint* j = _joint1.Get()) {
        // Let go at once: a joint left for the end of the frame would pull through one more step.
        j->connectedBody = nullptr;
        j->SetEnabled(false);
        Destroy(j);
    }
    _joint1 = nullptr;
    // The car usually still touches both tips after release; restarting the cool-down keeps it
    // from being coupled again straight away.
    _cullDownTimer = 0;
    if (VehicleController* v = _vehicleController.Get()) v->coupled = false;
}

bool TowController::OfferCar() {
    const Tow* left = towTipLeft.Get();
    const Tow* right = towTipRight.Get();
    SceneObject* held = left ? left->carToEvacuate.Get() : nullptr;
    // Both tips must touch the same object, so a car caught by one tip is not offered, nor is any
    // while a joint exists.
    if (!held || !right || right->carToEvacuate.Get() != held || _joint1) return false;
    ShowButton(true, kAttachCaption);
    // The button can be pressed during the cool-down too; such a click still couples if its window
    // outlasts the cool-down.
    if (_cullDownTimer > kCoolDownSeconds && _canAttach) Couple(*held);
    return true;
}

void TowController::ShowButton(bool pressable, const char* caption) {
    if (Button* b = attachCar.Get()) b->SetInteractable(pressable);
    if (Text* t = _attachCarText.Get()) t->text = caption;
}

void TowController::Couple(SceneObject& carObject) {
    // The click is used up here, so coupling again after a release takes a new one.
    _canAttach = false;
    if (VehicleController* v = _vehicleController.Get()) v->coupled = true;
    SceneObject* hand = carHand.Get();
    if (!hand) {
        Log::Error("TowController on '" + name() + "' has no fork to couple to");
        return;
    }
    if (!_joint1) _joint1 = hand->AddComponent<ConfigurableJoint>();
    CarEvacuation* evacuation = carObject.GetComponentInParent<CarEvacuation>();
    // A car without CarEvacuation can still be towed by the nearest body above it; _car then stays
    // null and no state changes.
    Rigidbody* body = evacuation ? evacuation->body() : carObject.GetComponentInParent<Rigidbody>();
    if (ConfigurableJoint* j = _joint1.Get(); j && body) {
        SetUpTowJoint(*j, body->sceneObject()->name(), standartOffset);
        j->connectedBody = body;
        // A waiting car rests as a kinematic body, which a joint cannot pull, and a sleeping one
        // might not react.
        body->isKinematic = false;
        body->WakeUp();
    }
    _car = evacuation;
    // The state changes before the event, so listeners already find the car coupled.
    if (evacuation) evacuation->ChangeState(EvacuationState::Coupled);
    CarCoupled.Invoke(carObject.name());
    // The level's task text moves on to the tow.
    if (LevelSteps* steps = Session::Controller<LevelSteps>()) steps->CarHooked();
}

void TowController::OnCollisionEnter(const Collision& collision) {
    if (collision.contactCount < 1 || glm::length(collision.relativeVelocity) < kKnockSpeed) return;
    if (_damageTimer <= kKnockPauseSeconds) return;
    // The pause restarts even when no countdown runs, so one crash with several contacts counts
    // once.
    _damageTimer = 0;
    Timer* countdown = timer.Get();
    if (!countdown || !countdown->timerActive) return;
    // Floored at 0: a penalty larger than the time left does not make it negative.
    countdown->residualTime = std::max(0.0f, countdown->residualTime - kKnockPenaltySeconds);
    if (GameControls* game = Session::Game()) game->Popup("-30 sec");
}

}  // namespace farm
