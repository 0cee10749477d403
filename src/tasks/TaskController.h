#pragma once
// The mission controller: the level tasks, the counters of player actions and the events that
// report them. Producers count an action by writing a counter property with its value plus one;
// every write notifies ItemIncremented. In the Missions regime one completion handler listens
// and raises MissionCompleted once the current task's counter reaches its quantity.
//
// It also runs the level itself: Init picks the task of the stored level, places the target zone
// (a sphere trigger on this object) and its marker, shows the task text, switches the task's
// objects, sets up the level's starting conditions and keeps the 3D arrow over the driven vehicle
// pointed at the target. Checkpoints move the target along a route; a finish trigger or the
// counter ends the level.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "session/ItemType.h"
#include "tasks/Task.h"

namespace farm {

class SceneObject;
class TextManager;
class Transform;

class TaskController : public Component {
public:
    static constexpr std::string_view kTypeName = "TaskController";

    std::vector<Task> tasks;  // indexed by level number; entry 0 is never played
    Task currentTask;

    Ref<SceneObject> win_screen;               // the win window, which the game controller shows
    Ref<TextManager> textManagerCareerRegime;  // task texts in the Missions regime
    Ref<TextManager> textManager;              // and in the Free regime
    Ref<SceneObject> gameGUI;                  // hidden when the level is won or lost
    Ref<Transform> arrow;
    /// What the player sees of the target zone from afar; shown and sized with the zone.
    Ref<SceneObject> targetMarker;
    /// How far above the driven vehicle the arrow floats, in metres.
    float arrowHeight = 4.5f;

    static constexpr float kArrowPitch = 60.0f;
    static constexpr float kBrokenDurability = 20.0f;
    static constexpr float kEmptyTankFuel = 20.0f;

    /// Raised after every counter write, with the kind written. Anyone may add handlers.
    Event<ItemType> ItemIncremented;
    Event<> MissionCompleted;

    static void Describe(Fields<TaskController>& f);

    // ---- counters: a write stores, then notifies, even when the value does not change ----
    int Harvested() const { return Counter(ItemType::Harvest); }
    void SetHarvested(int value) { SetCounter(ItemType::Harvest, value); }
    int Tuked() const { return Counter(ItemType::MakeTuk); }
    void SetTuked(int value) { SetCounter(ItemType::MakeTuk, value); }
    int FeedBought() const { return Counter(ItemType::FeedBought); }
    void SetFeedBought(int value) { SetCounter(ItemType::FeedBought, value); }
    int MixerToFieldDelivery() const { return Counter(ItemType::MixerToField); }
    void SetMixerToFieldDelivery(int value) { SetCounter(ItemType::MixerToField, value); }
    int FeedToMixer() const { return Counter(ItemType::FeedToMixer); }
    void SetFeedToMixer(int value) { SetCounter(ItemType::FeedToMixer, value); }
    int TukToMixer() const { return Counter(ItemType::TukToMixer); }
    void SetTukToMixer(int value) { SetCounter(ItemType::TukToMixer, value); }
    int MixerToFeeder() const { return Counter(ItemType::MixerToFeeder); }
    void SetMixerToFeeder(int value) { SetCounter(ItemType::MixerToFeeder, value); }
    int TakeMilk() const { return Counter(ItemType::TakeMilk); }
    void SetTakeMilk(int value) { SetCounter(ItemType::TakeMilk, value); }
    int SoldMilk() const { return Counter(ItemType::SoldMilk); }
    void SetSoldMilk(int value) { SetCounter(ItemType::SoldMilk, value); }
    int Refueled() const { return Counter(ItemType::Refuel); }
    void SetRefueled(int value) { SetCounter(ItemType::Refuel, value); }
    int Repaired() const { return Counter(ItemType::Repaired); }
    void SetRepaired(int value) { SetCounter(ItemType::Repaired, value); }
    int DeliveredToHomeStore() const { return Counter(ItemType::DeliveredToHomeStore); }
    void SetDeliveredToHomeStore(int value) { SetCounter(ItemType::DeliveredToHomeStore, value); }

    /// The counter of `item`; 0 for No and for values out of range.
    int Counter(ItemType item) const;
    /// Writes the counter of `item` as its property does; No and values out of range do nothing.
    void SetCounter(ItemType item, int value);

    /// Adds `quantity` to the counter of `item` and notifies once; No and values out of range
    /// change nothing and notify nobody.
    void IncrementItem(ItemType item, int quantity);
    /// Writes 0 to Harvested, MixerToFieldDelivery, FeedBought and Tuked, in that order (four
    /// notifications); the other counters keep their values.
    void ResetTaskCounters();
    /// Pays `reward` on top of the player's gold (no bounds, as everywhere with gold).
    static void AddGold(int reward);

    // ---- completion ----
    /// Subscribes the completion handler for currentTask.actionRequired: on every notification,
    /// whatever its kind, it compares that counter with currentTask.quantityActionRequired and
    /// raises MissionCompleted when reached. It stays subscribed, so it fires again on each later
    /// notification. A task that ends at a finish trigger (DeliveredToHomeStore) is won by its
    /// counter only once the finish has been reached; No gets none.
    /// Calling it again replaces the handler instead of adding a second one.
    void AddCompletionHandler();
    /// The current task's counter has reached its quantity (always, for a task without one).
    bool TaskDone() const;
    /// The level's finish trigger reached: won when the task is done, else the finish is kept
    /// and the task is told again; doing it later wins.
    void FinishReached();
    /// Whether a task of this kind can be completed by its counter.
    static constexpr bool CompletesByCounter(ItemType item) {
        return HasCounter(item) && item != ItemType::DeliveredToHomeStore;
    }

    // ---- the level ----
    /// Sets up the stored level's task (Missions regime only); called while the game scene is
    /// created, before the driven vehicle is chosen. Whether a level was set up.
    bool Init();
    /// Selects and sets up task `id`; an id with no task changes nothing but the log.
    void SetMission(int id);
    /// The level that a stored level number plays: itself when it has a task, else the highest
    /// playable level below it, else level 1 (logged); nullopt when there is no level at all.
    std::optional<int> PlayableLevel(int stored) const;
    /// Moves this object, and with it the target zone and the arrow's aim, to `target`.
    void SetNewTarget(const Transform& target);
    /// Starts the free ride's arrow: each frame it points at the free-ride target while that
    /// controller's task runs with a zone, and hides itself and ends once none does.
    void UseArrow();
    void StopUseArrow();
    /// Ends the level as won.
    void CompleteMission();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void CheckCompletion(ItemType notified);
    void ShowTaskText();
    void ShowTargetZone(bool shown);
    void AimArrow(const Vector3& target);
    void SetArrowShown(bool shown);
    Routine MissionArrow();
    Routine FreeRideArrow();

    std::array<std::int32_t, kItemTypeCount> _counters{};  // by ItemType; slot 0 (No) unused
    std::optional<ItemType> _completionCounter;
    Connection _completionCheck;  // on while the task has a counter
    bool _finishReached = false;
};

}  // namespace farm
