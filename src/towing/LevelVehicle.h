#pragma once
// A vehicle that only some levels hand to the player: the tow truck and the logging vehicle.
//
// The save knows four kinds of vehicle (CarType) and must keep knowing exactly those, so these
// two get no kind of their own. Such a vehicle stands switched off in the scene; the levels that
// use it switch it on through their task's object set. When it starts in a mission it takes over
// from the vehicle the task named: the game controller then drives it (playerTransform names it),
// and the named vehicle's record (its CarView type) pays its fuel and wear. It is never part of
// the free ride's round of vehicles: there a task switches it on, it takes over from the vehicle
// that took the task (of its own CarView type, so the task's giver serves that kind) at the
// task's start place, and it hands that vehicle back when the task's end switches it off.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class CarView;

class LevelVehicle : public Component {
public:
    static constexpr std::string_view kTypeName = "LevelVehicle";
    static void Describe(Fields<LevelVehicle>&) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<CarView> _handedOver;  // the free ride's vehicle it took over from
};

}  // namespace farm
