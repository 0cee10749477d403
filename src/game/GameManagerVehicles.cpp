// The driven vehicle: the choice at the start, switching, steering type and the vehicle's record.

#include "game/GameManager.h"
#include "game/HeadLights.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "session/CarView.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {

// Accepts null, so callers can pass playerCar() without testing it first.
VehicleController* GameManager::ControllerOf(const CarView* car) const {
    return car ? car->GetComponent<VehicleController>() : nullptr;
}

Session* GameManager::session() {
    return Session::Current();
}

// The answer follows the session's current record type, so fetch it again after a change of
// vehicle instead of keeping the pointer.
PlayerCar* GameManager::currentPlayerCarInfo() const {
    Session* s = session();
    return s ? s->record() : nullptr;
}

CarView* GameManager::playerCar() const {
    Session* s = session();
    return s ? s->car() : nullptr;
}

Transform* GameManager::playerTransform() const {
    Session* s = session();
    return s ? s->vehicleTransform() : nullptr;
}

// Needs a current session: a reference cannot report its absence as the null results of the
// getters above do.
Event<>& GameManager::CarChanged() {
    return Session::Current()->VehicleChanged;
}

void GameManager::ChooseStartingVehicle() {
    TurnOffCarsGUI();
    // The first entry must exist because it is the fallback whenever no vehicle matches below.
    if (cars.empty() || !cars.front()) {
        Log::Error("GameManager has no vehicles to drive");
        return;
    }
    if (PlayerData::GetGameRegime() == GameRegime::Free) {
        for (const Ref<CarView>& car : cars) {
            if (!car) continue;
            SetShown(car->view, true);
            // Every vehicle starts visible but without control; DriveView later switches on just
            // the chosen one. In a mission the others are left as the scene has them.
            LeaveView(*car);
        }
    }
    CarView* first = cars.front().Get();
    // The free ride drives the vehicle chosen in the garage, or the one driven when last saved.
    PlayerData* pd = PlayerData::instance;
    if (const PlayerCar* chosen = pd ? pd->GetCurrentCar() : nullptr;
        chosen && PlayerData::GetGameRegime() == GameRegime::Free) {
        for (const Ref<CarView>& car : cars)
            if (car && car->type == chosen->type) {
                first = car.Get();
                break;
            }
    }
    TaskController* missions = taskController.Get();
    if (PlayerData::GetGameRegime() == GameRegime::Missions && missions) {
        // With Traktor, Harvester and JCB in the list and a task for JCB, the third is taken. If
        // no type matches, the first entry stays chosen.
        for (const Ref<CarView>& car : cars)
            if (car && car->type == missions->currentTask.carType) {
                first = car.Get();
                break;
            }
    }
    // Must precede DriveView, whose panel and upgrade steps ask the session for the driven vehicle
    // and would otherwise act on the previous one or none.
    session()->SetDriven(first);
    DriveView(*first);
    for (ParticleSystem* particles : first->sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
        particles->sceneObject()->SetActive(true);
    session()->inDirt = false;
    if (PlayerData::GetGameRegime() == GameRegime::Missions && missions)
        if (Transform* start = missions->currentTask.startPosition.Get())
            first->transform()->SetPositionAndRotation(start->position(), start->rotation());
}

// The vehicle left behind neither drives nor takes the player's input.
void GameManager::LeaveView(CarView& car) {
    if (VehicleController* c = ControllerOf(&car)) {
        c->SetControl(false);
        c->SetEnabled(false);
    }
}

// Steps shared by the start and every later change of vehicle.
void GameManager::DriveView(CarView& car) {
    // Expects the session to name this car as driven already. It undoes LeaveView by enabling the
    // controller and giving it control, then points the camera, head lights and panels at the car.
    SetShown(car.view, true);
    if (VehicleController* c = ControllerOf(&car)) {
        c->SetEnabled(true);
        c->SetControl(true);
        playerVehicleController = c;
    }
    if (ChaseCamera* camera = FindObjectOfType<ChaseCamera>()) camera->SetTarget(car.transform());
    playerHeadLights = car.sceneObject()->GetComponentInChildren<HeadLights>(true);
    if (!playerHeadLights) Log::Warning("There's no headlights on player's car");
    SetShown(commonGUI, true);
    SetShown(commonCarGUI, true);
    SetActiveIndividualGUI();
    ApplyUpgradeLevels();
}

void GameManager::ApplyUpgradeLevels() {
    CarView* car = playerCar();
    VehicleController* controller = ControllerOf(car);
    PlayerData* pd = PlayerData::instance;
    // Looked up by the car's type and not through currentPlayerCarInfo(), because SwitchTo calls
    // DriveView before it sets the record type, when the session's record is still that of the
    // vehicle left behind.
    PlayerCar* record = pd && car ? pd->GetCarOfType(car->type) : nullptr;
    if (controller && record)
        controller->SetUpgradeLevels(record->engineUpgrade, record->brakeUpgrade, record->steerUpgrade);
}

void GameManager::SetCurrentPlayerCarInfo() {
    PlayerData* pd = PlayerData::instance;
    // Cleared first, so if no record is found the session has none instead of keeping a stale one.
    session()->SetRecordType(std::nullopt);
    if (!pd) return;
    PlayerCar* record = nullptr;
    if (PlayerData::GetGameRegime() == GameRegime::Free)
        record = pd->GetCurrentCar();
    else if (TaskController* missions = taskController.Get())
        record = pd->GetCarOfType(missions->currentTask.carType);
    // The Traktor record is the fallback, both for a free ride with no current car and for a task
    // whose vehicle has no record.
    if (!record) {
        Log::Debug("LoadDefault car");
        record = pd->GetCarOfType(CarType::Traktor);
    }
    if (record) session()->SetRecordType(record->type);
}

void GameManager::ChooseCar(CarType type) {
    CarView* next = nullptr;
    for (const Ref<CarView>& car : cars)
        if (car && car->type == type) {
            next = car.Get();
            break;
        }
    // An unknown type changes nothing: the present vehicle stays driven and listeners are not
    // told.
    if (!next) {
        Log::Error("GameManager has no vehicle of the kind asked for");
        return;
    }
    SwitchTo(*next, VehicleKind::OfTheFarm);
}

// The free ride's save keeps which vehicle was driven, so Continue drives it again.
void GameManager::KeepDrivenVehicleChosen() const {
    PlayerData* pd = PlayerData::instance;
    const std::optional<CarType> driven = session()->recordType();
    if (!pd || PlayerData::GetGameRegime() != GameRegime::Free || !driven) return;
    // Sets the flag on the driven type and clears it on all others in one pass, so no earlier
    // choice remains. This changes the records in memory only and writes no file.
    for (PlayerCar& record : pd->playerCars) record.current = record.type == *driven;
}

void GameManager::DriveLevelVehicle(CarView& car) {
    SwitchTo(car, VehicleKind::OfTheLevel);
}

void GameManager::SwitchTo(CarView& next, VehicleKind kind) {
    TurnOffCarsGUI();
    Session& s = *session();
    // Choosing the vehicle already driven must not switch it off or hide it; the steps below still
    // run for it.
    if (CarView* left = s.car(); left && left != &next) {
        LeaveView(*left);
        // A farm vehicle left behind stays visible where it stands, so the player can return to
        // it.
        if (kind == VehicleKind::OfTheLevel) SetShown(left->view, false);
    }
    s.SetDriven(&next);
    DriveView(next);
    // Has to come before KeepDrivenVehicleChosen, which reads the record type back from the
    // session.
    s.SetRecordType(next.type);
    if (kind == VehicleKind::OfTheFarm) KeepDrivenVehicleChosen();
    // Last, so listeners find the driven vehicle, its controller and its record all changed
    // together.
    s.AnnounceVehicleChanged();
}

void GameManager::ChooseNextCar() {
    // A mission level is played with its own vehicle.
    if (cars.empty() || PlayerData::GetGameRegime() != GameRegime::Free) return;
    // If the driven vehicle is not in the list, the count starts from index 0 and the next one is
    // index 1.
    size_t at = 0;
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i].Get() == playerCar()) at = i;
    // The remainder wraps the end to the start: with three vehicles and the last driven, (2 + 1) %
    // 3 gives 0. A list of one gives the same vehicle again.
    CarView* next = cars[(at + 1) % cars.size()].Get();
    // An empty slot ends the attempt without a switch; the search does not go on to the one after
    // it.
    if (next) SwitchTo(*next, VehicleKind::OfTheFarm);
}

void GameManager::SetStereringType(int i) {
    // Stored before the controller is looked up, so the choice is kept even when no vehicle is
    // driven.
    PlayerData::steeringType = i;
    Transform* t = playerTransform();
    VehicleController* c = t ? t->sceneObject()->GetComponent<VehicleController>() : nullptr;
    if (!c) return;
    Log::Debug(c->name());
    switch (i) {
        case 1:
            // Each case writes both flags, so the wheel and tilt are never left on together; case
            // 3 turns both off.
            c->useSteeringWheel = true, c->useTiltSteering = false;
            break;
        case 2:
            c->useTiltSteering = true, c->useSteeringWheel = false;
            break;
        case 3:
            c->useSteeringWheel = false, c->useTiltSteering = false;
            break;
        default:
            break;  // the controller keeps its own setting
    }
}

}  // namespace farm
