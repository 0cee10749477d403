#pragma once
// What the game's parts share, so none reaches another through the game controller: the vehicle
// the player drives, with an event when it changes; the level's course (started, won, lost,
// paused, resumed, a task counted, an instrument coupled) with the win's bookkeeping; the HUD's
// slots, where features' own buttons and panels are found by name; and the scene's controllers
// found by type. An engine service (Session::Current()); what it names is the
// game scene's and is forgotten when that scene unloads.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/EngineService.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "session/ItemType.h"
#include "state/GameTypes.h"

namespace farm {

class CarView;
class Component;
class GameControls;
class HudSlot;
class Transform;
class VehicleController;
struct PlayerCar;

class Session : public EngineService {
public:
    /// The running engine's session; nullptr without an engine.
    static Session* Current();

    // ---- the driven vehicle ----
    CarView* car() const;
    /// The car's own object's transform (the one with the rigid body).
    Transform* vehicleTransform() const;
    VehicleController* vehicleController() const;
    /// The player's record that pays the driven vehicle's fuel and wear (owned by PlayerData), or
    /// nullptr. A mission may drive one kind and pay from the record of the kind its task names.
    PlayerCar* record() const;
    std::optional<CarType> recordType() const { return _recordType; }
    /// Sets the driven vehicle without telling anyone; AnnounceVehicleChanged tells.
    void SetDriven(CarView* car);
    void SetRecordType(std::optional<CarType> type) { _recordType = type; }
    void AnnounceVehicleChanged() { VehicleChanged.Invoke(); }
    /// After the player has switched to another vehicle.
    Event<> VehicleChanged;
    /// The driven vehicle stands in mud or snow (the dirt and snow triggers say so).
    bool inDirt = false;

    // ---- the level ----
    /// Whether the scene's level has been won, lost, or neither yet.
    enum class LevelOutcome { Running, Won, Lost };
    LevelOutcome levelOutcome() const { return _outcome; }
    /// The level playing: a mission level from 1, 0 for the free ride; nullopt before it starts.
    std::optional<int> level() const { return _level; }
    /// The scene is set up and its level plays: a mission level, or 0 for the free ride.
    void StartLevel(int level);
    /// The mission level is won. The first call of a level records it, unlocks the next level
    /// when the won one was the highest reached, and tells LevelWon; later calls (and a call once
    /// the level is lost) change nothing and return false. The caller pays and saves.
    bool WinLevel();
    /// The level (or the free ride) is lost. Like WinLevel, only the first outcome counts: it is
    /// recorded and told to LevelLost with its reason; later calls return false.
    bool LoseLevel(std::string_view reason);
    /// Stops game time (the pause menu, a window over the game) or runs it again; the events are
    /// told only when the state changes.
    void Pause();
    void Resume();
    bool paused() const { return _paused; }
    /// A task's counter was written (the task controller counts; anyone may listen).
    void CountTask(ItemType item) { TaskCounted.Invoke(item); }
    void CoupleInstrument(TraktorInstrumentType type) { InstrumentCoupled.Invoke(type); }
    void UncoupleInstrument(TraktorInstrumentType type) { InstrumentUncoupled.Invoke(type); }

    Event<int> LevelStarted;
    Event<> LevelWon;
    Event<std::string_view> LevelLost;
    Event<> Paused, Resumed;
    Event<ItemType> TaskCounted;
    Event<TraktorInstrumentType> InstrumentCoupled, InstrumentUncoupled;

    // ---- the game controller's services (session/GameControls.h) ----
    void OfferGame(Component& owner, GameControls& controls);
    /// The game controller's services while it lives, else nullptr.
    GameControls* game() const { return _gameOwner.Get() ? _game : nullptr; }
    /// The running session's game controller, or nullptr.
    static GameControls* Game() {
        Session* session = Current();
        return session ? session->game() : nullptr;
    }

    // ---- the HUD's slots (session/HudSlot.h) ----
    /// A slot announces itself when it wakes; a second slot of the same name is refused (logged).
    void OfferHudSlot(HudSlot& slot);
    /// The slot of that name, or nullptr.
    HudSlot* hudSlot(std::string_view name) const;
    /// The widget of that name in that slot, or nullptr (logged, naming both, when the scene has
    /// a HUD).
    SceneObject* hudWidget(std::string_view slot, std::string_view name) const;
    /// The widget's component of type T, or nullptr.
    template <class T>
    T* HudWidget(std::string_view slot, std::string_view name) const {
        SceneObject* widget = hudWidget(slot, name);
        return widget ? widget->GetComponent<T>() : nullptr;
    }

    // ---- the scene's controllers ----
    template <class T>
    void Provide(T* controller) {
        _controllers[typeid(T)] = Ref<Component>(controller);
    }
    /// The controller of that type the scene provided, or nullptr.
    template <class T>
    T* Find() const {
        auto it = _controllers.find(typeid(T));
        return it == _controllers.end() ? nullptr : static_cast<T*>(it->second.Get());
    }
    /// The running session's controller of that type, or nullptr.
    template <class T>
    static T* Controller() {
        Session* session = Current();
        return session ? session->Find<T>() : nullptr;
    }

    void OnSceneUnloading(Scene&) override;

private:
    Ref<CarView> _car;
    Ref<Transform> _transform;
    Ref<VehicleController> _controller;
    std::optional<CarType> _recordType;
    std::optional<int> _level;
    LevelOutcome _outcome = LevelOutcome::Running;
    bool _paused = false;
    std::map<std::type_index, Ref<Component>> _controllers;
    std::map<std::string, Ref<HudSlot>, std::less<>> _hudSlots;
    Ref<Component> _gameOwner;
    GameControls* _game = nullptr;
};

}  // namespace farm
