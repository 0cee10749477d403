#pragma once
// What the game's parts share, so none reaches another through the game controller: the vehicle
// the player drives, with an event when it changes, and the scene's controllers found by type.
// An engine service (Session::Current()); what it names is the game scene's and is forgotten
// when that scene unloads.

#include <map>
#include <optional>
#include <typeindex>

#include "platform/core/EngineService.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "state/GameTypes.h"

namespace farm {

class CarView;
class Component;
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
    std::map<std::type_index, Ref<Component>> _controllers;
};

}  // namespace farm
