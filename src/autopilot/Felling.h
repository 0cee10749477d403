#pragma once
// Fells a tree as a person does with the logging vehicle: drives up in front of the nearest
// standing tree, presses HOOK, taps the tree (the winch hooks its rope zone), holds PULL until
// the vehicle is winched up to it and the felling crane breaks it off, and creeps the last
// metres itself if the winch lets go short of it. It has the wheel only while the level's
// target has not yet been there (a felling level shows its ring once a tree is down) and a winch
// is offered.

#include <string>

#include "autopilot/Autopilot.h"
#include "platform/core/Ref.h"

namespace farm {
class SceneObject;
class VehicleController;
class WinchLogic;
}  // namespace farm

namespace farm::autopilot {

class Felling {
public:
    explicit Felling(Autopilot& pilot) : _pilot(pilot) {}

    /// Between two frames; true while it has the wheel.
    bool BeforeFrame(VehicleController& vehicle, float dt);
    const std::string& doing() const { return _doing; }

private:
    enum class Step { Choose, Approach, Hook, Tap, Pull, Creep };
    bool Wanted(const VehicleController& vehicle, const WinchLogic*& winch);
    void Choose(const VehicleController& vehicle);
    void Approach();
    void Hook(const WinchLogic& winch, const VehicleController& vehicle, float dt);
    void Tap(const WinchLogic& winch);
    void Pull(const WinchLogic& winch);
    void Creep();
    void Say(std::string what);

    Autopilot& _pilot;
    Step _step = Step::Choose;
    Ref<SceneObject> _tree;
    Vector2 _from{0, 0};  // where the vehicle stood when it chose the tree
    bool _goalSet = false;
    float _wait = 0;
    int _misses = 0;
    bool _ringSeen = false;
    std::string _doing;
};

}  // namespace farm::autopilot
