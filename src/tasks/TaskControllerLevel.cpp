// The level a mission controller runs: choosing the task, the target zone and its marker, the
// task text, the level's starting conditions, the arrow, and winning by reaching the finish.

#include "economy/Shop.h"
#include "feedback/TextManager.h"
#include "fields/FieldsController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

// What a level of each kind changes once the scene's parts are up. Rows wait their frames first,
// so that what they change (the loaded player state, the fields) is there to change.
struct StartingConditionRow {
    ItemType action;
    int frames;
    void (*apply)();
};

// The first farm field in the state a level starts from, worked by the instrument it asks for.
void PrepareFirstField(FieldState state, TraktorInstrumentType instrument) {
    FieldsController* fields = Session::Controller<FieldsController>();
    if (!fields) return;
    fields->SetAllCellsTo(state, Agriculture::Wheat);
    fields->SetFieldRequirement(instrument);
}

// A feed-buying level can always afford one sack.
void TopUpGoldForFeed() {
    const int price = Shop::GetPrice(Products::Feed);
    if (PlayerData::Gold() < price) PlayerData::SetGold(price);
}

const StartingConditionRow kStartingConditions[] = {
    // At once, and again once the first frame has loaded the stored gold over it.
    {ItemType::FeedBought, 0, TopUpGoldForFeed},
    {ItemType::FeedBought, 1, TopUpGoldForFeed},
    {ItemType::MakeTuk, 1, [] { PrepareFirstField(FieldState::none, TraktorInstrumentType::TukMaker); }},
    {ItemType::MixerToField, 1,
     [] { PrepareFirstField(FieldState::PlantGrow, TraktorInstrumentType::Mixer); }},
    {ItemType::FeedToMixer, 1, [] { PrepareFirstField(FieldState::none, TraktorInstrumentType::Mixer); }},
    {ItemType::MixerToFeeder, 1, [] { PrepareFirstField(FieldState::none, TraktorInstrumentType::Mixer); }},
    {ItemType::TakeMilk, 1, [] { PrepareFirstField(FieldState::none, TraktorInstrumentType::Harvester); }},
    {ItemType::Refuel, 4, [] { PlayerData::SetFuel(TaskController::kEmptyTankFuel); }},
    {ItemType::Repaired, 4, [] { PlayerData::SetDurability(TaskController::kBrokenDurability); }},
};

}  // namespace

void TaskController::Init() {
    if (PlayerData::GetGameRegime() == GameRegime::Free) return;
    const std::optional<int> level = PlayableLevel(PlayerData::missionLevel);
    if (!level) return;
    PlayerData::missionLevel = *level;
    SetMission(*level);
    if (currentTask.position && currentTask.radius != 0) StartRoutine(MissionArrow(), "MissionArrow");
    for (const StartingConditionRow& row : kStartingConditions) {
        if (row.action != currentTask.actionRequired) continue;
        if (row.frames == 0)
            row.apply();
        else
            StartRoutine(StartingCondition(row.frames, row.apply), "StartingCondition");
    }
    AddCompletionHandler();
}

std::optional<int> TaskController::PlayableLevel(int stored) const {
    const int last = static_cast<int>(tasks.size()) - 1;
    if (last < 1) {
        Log::Error("TaskController has no mission level to play");
        return std::nullopt;
    }
    if (stored >= 1 && stored <= last) return stored;
    const int played = stored > last ? last : 1;
    Log::Warning("Mission level " + std::to_string(stored) + " has no task; playing level " +
                 std::to_string(played));
    return played;
}

void TaskController::SetMission(int id) {
    if (id < 0 || static_cast<size_t>(id) >= tasks.size()) {
        Log::Error("TaskController has no task " + std::to_string(id));
        return;
    }
    currentTask = tasks[static_cast<size_t>(id)];
    if (currentTask.radius != 0) {
        if (Transform* place = currentTask.position.Get()) transform()->SetPosition(place->position());
        if (auto* zone = GetComponent<SphereCollider>()) zone->radius = currentTask.radius;
    }
    ShowTargetZone(currentTask.radius != 0);
    ShowTaskText();
    currentTask.setObjectsActiveForTask.SetActive(true);
    currentTask.setObjectsInactiveForTask.SetActive(false);
}

void TaskController::ShowTargetZone(bool shown) {
    if (auto* zone = GetComponent<SphereCollider>()) zone->SetEnabled(shown);
    SetArrowShown(shown);
    if (SceneObject* marker = targetMarker.Get()) {
        marker->SetActive(shown);
        if (shown) marker->transform()->SetLocalScale(Vector3(currentTask.radius, 1, currentTask.radius));
    }
}

void TaskController::ShowTaskText() {
    const std::string text = currentTask.DescriptionText();
    const GameRegime regime = PlayerData::GetGameRegime();
    TextManager* shown = (regime == GameRegime::Free ? textManager : textManagerCareerRegime).Get();
    if (PlayerData::missionLevel != 1 || PlayerData::tutorialCompleted != 0 ||
        regime != GameRegime::Missions) {
        if (shown) shown->ShowText(text);
        return;
    }
    // Level 1 waits for the tutorial to end before it says what to do.
    connections += PlayerData::TutorialComplitedEvent.Add(
        [this, text] {
            if (TextManager* career = textManagerCareerRegime.Get()) career->ShowText(text);
        },
        this);
}

void TaskController::SetArrowShown(bool shown) {
    if (Transform* a = arrow.Get()) a->sceneObject()->SetActive(shown);
}

void TaskController::AimArrow(const Vector3& target) {
    Transform* a = arrow.Get();
    if (!a) return;
    if (Session* session = Session::Current())
        if (Transform* vehicle = session->vehicleTransform())
            a->SetPosition(vehicle->position() + Vector3(0, arrowHeight, 0));
    a->LookAt(target);
    const Vector3 angles = a->eulerAngles();
    a->SetEulerAngles(Vector3(kArrowPitch, angles.y, angles.z));
}

Routine TaskController::MissionArrow() {
    while (currentTask.radius != 0) {
        AimArrow(transform()->position());
        co_await Wait::NextFrame();
    }
}

void TaskController::UseArrow() {
    StopRoutine("FreeRideArrow");
    StartRoutine(FreeRideArrow(), "FreeRideArrow");
}

void TaskController::StopUseArrow() {
    StopRoutine("FreeRideArrow");
}

Routine TaskController::FreeRideArrow() {
    for (;;) {
        FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>();
        const Task* task = freeRide ? freeRide->CurrentTask() : nullptr;
        if (!task || task->radius == 0) {
            SetArrowShown(false);
            co_return;
        }
        SetArrowShown(true);
        AimArrow(freeRide->transform()->position());
        co_await Wait::NextFrame();
    }
}

Routine TaskController::StartingCondition(int frames, void (*apply)()) {
    co_await Wait::Frames(frames);
    apply();
}

void TaskController::SetNewTarget(const Transform& target) {
    transform()->SetPosition(target.position());
}

void TaskController::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) SetArrowShown(false);
}

void TaskController::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) SetArrowShown(true);
}

// The game controller listens: the session records the win, and the win window shows.
void TaskController::CompleteMission() {
    MissionCompleted.Invoke();
}

}  // namespace farm
