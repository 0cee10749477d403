#pragma once
// Plays the game scene's current mission level as a person would: it looks at the driven vehicle
// and at where the level's target zone is (the arrow points there; checkpoints move it along a
// route), drives there with the Autopilot, and goes on to wherever the zone moves next; at a
// service point it presses the button offered, and stuck for good it calls the rescue. It reads
// the scene and works the input; it writes nothing of the game.

#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/Felling.h"
#include "autopilot/FreeRidePlayer.h"
#include "autopilot/LoaderWork.h"
#include "autopilot/TrailerHitch.h"

namespace farm {
class GameManager;
class InputSystem;
class SceneObject;
}  // namespace farm

namespace farm::autopilot {

class LevelPlayer {
public:
    explicit LevelPlayer(InputSystem& input);

    /// Between two frames: looks, decides, and feeds this frame's input. `dt` is the frame's
    /// length in seconds of game time.
    void BeforeFrame(float dt);

    Autopilot& pilot() { return _pilot; }
    /// What it is doing, in a few words, for the log.
    const std::string& doing() const { return _doing; }

private:
    bool FollowTarget();
    /// A tow level: the tow truck's fork backed under the broken car's hook, and the car attached.
    bool FetchCar(VehicleController& vehicle, float dt);
    /// A level worked with a towed instrument (a baler, a trailer): that instrument coupled first.
    bool CoupleInstrument(const GameManager& game, float dt);
    /// A level of loading the feed mixer: the front loader lifts a load and brings it to the tub.
    bool LoadTheMixer(const GameManager& game, float dt);
    /// A baling level: the baler drawn over the cut-grass piles until none is left.
    bool GatherPiles(const GameManager& game, const VehicleController& vehicle);
    /// A harvest level: the field worked in passes of the header's width.
    bool WorkField(const GameManager& game, const VehicleController& vehicle);
    void LowerTheReel(const GameManager& game, const VehicleController& vehicle);
    const SceneObject* WantedButton(const GameManager& game) const;
    /// The shop's window open in a feed-buying level: the buy button pressed.
    void BuyInTheShop(const GameManager& game);
    void PressWhenStopped(const SceneObject& button, const VehicleController& vehicle, float dt);
    bool AnswerRating();
    void CallRescue();
    void Say(std::string what);

    Autopilot _pilot;
    Felling _felling{_pilot};
    TrailerHitch _hitch;
    LoaderWork _loader;
    FreeRidePlayer _freeRide{_pilot};
    bool _hasGoal = false;
    Vector3 _goal{0, 0, 0};
    float _sincePress = 0;
    int _failures = 0;
    bool _working = false;
    bool _coupling = false;
    std::vector<Vector2> _piles;
    enum class TowStep { Approach, LineUp, Back, Attach };
    TowStep _towStep = TowStep::Approach;
    bool _towGoalSet = false;
    bool _rescuing = false;
    bool _rescueOpened = false;
    std::string _doing;
};

}  // namespace farm::autopilot
