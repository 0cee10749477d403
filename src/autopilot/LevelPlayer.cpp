#include "autopilot/LevelPlayer.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "autopilot/FieldWork.h"
#include "fields/Field.h"
#include "fields/FieldCell.h"
#include "fields/FieldsController.h"
#include "fields/Pricep.h"
#include "fields/TraktorInstrument.h"
#include "game/GameManager.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"
#include "services/RateUsDialog.h"
#include "session/CarView.h"
#include "tasks/TaskController.h"
#include "towing/CarEvacuation.h"
#include "towing/TowController.h"

namespace farm::autopilot {
namespace {
constexpr float kGoalMoved = 0.5f;     // metres the target must move to count as a new one
constexpr float kPressEvery = 1.0f;    // seconds between presses of a button that stays offered
constexpr int kTriesBeforeRescue = 2;  // times the autopilot gives up on one goal before it calls the rescue
// Levels that send the player to buy in the shop: feed bought, or bought and brought home.
bool Shopping(ItemType action) {
    return action == ItemType::FeedBought || action == ItemType::DeliveredToHomeStore;
}

}  // namespace

LevelPlayer::LevelPlayer(InputSystem& input) : _pilot(input) {}

void LevelPlayer::Say(std::string what) {
    if (what == _doing) return;
    _doing = std::move(what);
    Log::Info("autopilot: " + _doing);
}

bool LevelPlayer::FollowTarget() {
    const TaskController* tasks = GameManager::instance->taskController.Get();
    if (!tasks || tasks->currentTask.radius <= 0) return false;
    const Vector3 target = tasks->transform()->position();
    const bool sameGoal = _hasGoal && glm::distance(Flat(target), Flat(_goal)) < kGoalMoved;
    // Idle: something else had the wheel (fetching a car to tow); drive on to the goal.
    if (sameGoal && _pilot.state() != AutopilotState::Failed && _pilot.state() != AutopilotState::Idle)
        return true;
    // Given up on the same goal again and again: stuck for good. Call the rescue, as a person would.
    _failures = sameGoal ? _failures + 1 : 0;
    if (_failures >= kTriesBeforeRescue) {
        _failures = 0;
        _rescuing = true;
        return true;
    }
    _hasGoal = true;
    _goal = target;
    // Well inside the zone, whose trigger reaches `radius` round the target; the target itself may
    // stand in a building (a service point's zone round its station).
    const float tolerance = std::max(1.0f, tasks->currentTask.radius * 0.7f);
    _pilot.DriveTo(target, tolerance);
    char where[64];
    std::snprintf(where, sizeof where, "driving to the target at (%.0f, %.0f)", target.x, target.z);
    Say(where);
    return true;
}

// The rating window asks over everything else: a player who came to play says later.
bool LevelPlayer::AnswerRating() {
    const RateUsDialog* rating = RateUsDialog::instance;
    if (!rating || !rating->shown()) return false;
    _pilot.hands().Drive(DriveCommand::Hold());
    if (const SceneObject* later = FindObject("RateCanvas/RateWindow/LaterButton")) {
        Say("answering the rating window: later");
        _pilot.hands().Click(*later);
    }
    return true;
}

void LevelPlayer::BeforeFrame(float dt) {
    if (AnswerRating()) return;
    GameManager* game = GameManager::instance;
    const CarView* car = game ? game->playerCar() : nullptr;
    VehicleController* vehicle = car ? car->GetComponent<VehicleController>() : nullptr;
    _pilot.SetVehicle(vehicle);
    if (!vehicle) {
        _pilot.hands().Release();
        return;
    }
    if (_freeRide.BeforeFrame(*vehicle, dt)) return;
    if (Time::timeScale() == 0) {
        // A window is open (won, lost, paused): hands off until it closes, but for the shop the
        // level sends the player to, where it buys.
        _pilot.hands().Drive(DriveCommand::Hold());
        BuyInTheShop(*game);
        return;
    }
    if (_rescuing) {
        CallRescue();
        return;
    }
    if (_felling.BeforeFrame(*vehicle, dt)) return;
    if (FetchCar(*vehicle, dt)) return;
    if (CoupleInstrument(*game, dt)) return;
    if (LoadTheMixer(*game, dt)) return;
    if (!GatherPiles(*game, *vehicle) && !WorkField(*game, *vehicle) && !FollowTarget()) {
        Say("nothing to do");
        _pilot.Hold();
    }
    if (const SceneObject* button = WantedButton(*game)) {
        PressWhenStopped(*button, *vehicle, dt);
        return;
    }
    _pilot.BeforeFrame(dt);
}

void LevelPlayer::CallRescue() {
    _pilot.hands().Drive(DriveCommand::Hold());
    // The rescue window's call button once the window is open, else the button that opens it:
    // one click a frame, as the window comes up between them.
    const auto shown = [](const char* path) -> const SceneObject* {
        const SceneObject* o = FindObject(path);
        const Button* b = o ? o->GetComponent<Button>() : nullptr;
        return b && b->interactable() ? o : nullptr;
    };
    if (const SceneObject* call = shown("GameCanvas/RescueWindow/CallButton")) {
        Say("calling the rescue");
        _pilot.hands().Click(*call);
    } else if (const SceneObject* open = shown("GameCanvas/RescueOpenButton"); open && !_rescueOpened) {
        Say("opening the rescue window");
        _pilot.hands().Click(*open);
        _rescueOpened = true;
        return;
    }
    // Called, or no rescue to be had (none offered, or not enough gold): drive on from wherever
    // the vehicle is now.
    _rescuing = false;
    _rescueOpened = false;
    _hasGoal = false;
    _pilot.Hold();
}

bool LevelPlayer::FetchCar(VehicleController& vehicle, float dt) {
    const TowController* tow = vehicle.GetComponent<TowController>();
    if (!tow || vehicle.coupled) return false;  // coupled: on to the target like any other trip
    const SceneObject* car = FindWithTag("CarToEvacuate");
    const CarEvacuation* evacuation = car ? car->GetComponent<CarEvacuation>() : nullptr;
    const Transform* hook = evacuation ? evacuation->hookPos.Get() : nullptr;
    const Transform* fork = tow->carHand ? tow->carHand->transform() : nullptr;
    if (!hook || !fork) return false;
    const Vector2 carFront = HeadingOf(car->transform()->forward());
    const Vector3 at = hook->position();
    const Button* attach = tow->attachCar.Get();
    const bool offered = attach && attach->interactable() && attach->sceneObject()->activeInHierarchy();
    // Out in front of the car, facing away from it; back the fork under its hook; tow mode on, attach.
    if (offered) _towStep = TowStep::Attach;
    switch (_towStep) {
        case TowStep::Approach:
        case TowStep::LineUp: {
            const bool first = _towStep == TowStep::Approach;
            const Vector3 point = at + Lift(carFront * (first ? 7.0f : 17.0f));
            if (!_towGoalSet) {
                _pilot.DriveTo(point, 2.0f);
                _towGoalSet = true;
                Say(first ? "driving round to the broken car" : "lining up in front of it");
            }
            if (_pilot.state() == AutopilotState::Arrived || _pilot.state() == AutopilotState::Failed) {
                _towStep = first ? TowStep::LineUp : TowStep::Back;
                _towGoalSet = false;
            }
            break;
        }
        case TowStep::Back:
            if (!_towGoalSet) {
                _pilot.BackTo(at, carFront, fork->localPosition().z);
                _towGoalSet = true;
                Say("backing the fork under the car");
            }
            if (_pilot.state() == AutopilotState::Failed) {
                _towStep = TowStep::Approach;
                _towGoalSet = false;
            }
            break;
        case TowStep::Attach: {
            _pilot.Hold();
            _pilot.hands().Drive(DriveCommand::Hold());
            _sincePress += dt;
            if (_sincePress < kPressEvery || std::abs(vehicle.speed()) > 1.0f) return true;
            _sincePress = 0;
            const SceneObject* modeButton = tow->towObject.Get();
            if (!vehicle.towMode && modeButton && modeButton->activeInHierarchy()) {
                Say("switching tow mode on");
                _pilot.hands().Click(*modeButton);
            } else if (offered) {
                Say("attaching the car");
                _pilot.hands().Click(*attach->sceneObject());
            } else {
                _towStep = TowStep::Back;  // slipped off: back in again
                _towGoalSet = false;
            }
            return true;
        }
    }
    _pilot.BeforeFrame(dt);
    return true;
}

namespace {

// The instrument a level's work needs on the tractor, if any.
std::optional<TraktorInstrumentType> InstrumentFor(ItemType action) {
    switch (action) {
        case ItemType::MakeTuk:
            return TraktorInstrumentType::TukMaker;
        case ItemType::FeedBought:
        case ItemType::DeliveredToHomeStore:
            return TraktorInstrumentType::PricepContainer;
        case ItemType::MixerToField:
        case ItemType::MixerToFeeder:
            return TraktorInstrumentType::Mixer;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool LevelPlayer::CoupleInstrument(const GameManager& game, float dt) {
    const TaskController* tasks = game.taskController.Get();
    const FieldsController* fields = game.fieldsController.Get();
    const std::optional<TraktorInstrumentType> wanted =
        tasks ? InstrumentFor(tasks->currentTask.actionRequired) : std::nullopt;
    if (!wanted || !fields) return false;
    // Shopping, the trailer the bought sack rides on.
    const bool forFeed = Shopping(tasks->currentTask.actionRequired);
    const TraktorInstrument* instrument = nullptr;
    for (const TraktorInstrument* candidate : FindObjectsOfType<TraktorInstrument>())
        if (candidate->type == *wanted && candidate->transform()->Find("Zone") &&
            (!forFeed || candidate->GetComponent<Pricep>()))
            instrument = candidate;
    if (!instrument) return false;
    const bool busy = _hitch.Update(_pilot, *fields, *instrument, dt);
    if (!_hitch.doing().empty()) Say(_hitch.doing());
    // Coupled: whatever the level asks next is planned afresh from here.
    if (!busy && _coupling) _hasGoal = false;
    _coupling = busy;
    return busy;
}

bool LevelPlayer::LoadTheMixer(const GameManager& game, float dt) {
    const TaskController* tasks = game.taskController.Get();
    const ItemType action = tasks ? tasks->currentTask.actionRequired : ItemType::No;
    const char* tag = action == ItemType::TukToMixer    ? "hay"
                      : action == ItemType::FeedToMixer ? "feedPackage"
                                                        : nullptr;
    const Transform* panel = game.individualJCBGUI.Get();
    const Transform* arm = panel ? panel->Find("JCBButton") : nullptr;
    const SceneObject* tubObject = FindObject("Mixer/LoadingArea");
    if (!tag || !arm || !tubObject) return false;
    const bool busy = _loader.Update(_pilot, tag, *tubObject->transform(), *arm->sceneObject(), dt);
    if (!_loader.doing().empty()) Say(_loader.doing());
    return busy;
}

bool LevelPlayer::GatherPiles(const GameManager& game, const VehicleController& vehicle) {
    const TaskController* tasks = game.taskController.Get();
    const FieldsController* fields = game.fieldsController.Get();
    const TraktorInstrument* baler = fields ? fields->currentInstrument.Get() : nullptr;
    if (!tasks || tasks->currentTask.actionRequired != ItemType::MakeTuk || !baler) return false;
    if (_working && _pilot.state() != AutopilotState::Arrived && _pilot.state() != AutopilotState::Failed)
        return true;
    // The piles of cut grass in sight, and the pickup that must pass over them behind the tractor.
    _piles.clear();
    for (const FieldCell* cell : FindObjectsOfType<FieldCell>())
        if (cell->cellInfo.state == FieldState::ReadyToTukMake)
            if (const SceneObject* grass = cell->cutGrass.Get(); grass && grass->activeInHierarchy())
                _piles.push_back(Flat(grass->transform()->position()));
    const Transform* pickup = baler->transform()->Find("BalerPickup");
    const float behind = glm::distance(Flat((pickup ? pickup : baler->transform())->position()),
                                       Flat(vehicle.transform()->position()));
    CoverageArea area;
    if (!AreaOver(_piles, behind + 3.0f, area)) return false;
    const BoxCollider* box = pickup ? pickup->sceneObject()->GetComponent<BoxCollider>() : nullptr;
    _pilot.Cover(area, box ? box->size.x : 2.0f, 0);
    _working = true;
    char what[96];
    std::snprintf(what, sizeof what, "baling %zu piles of cut grass", _piles.size());
    Say(what);
    return true;
}

bool LevelPlayer::WorkField(const GameManager& game, const VehicleController& vehicle) {
    const TaskController* tasks = game.taskController.Get();
    if (!tasks || tasks->currentTask.actionRequired != ItemType::Harvest) return false;
    LowerTheReel(game, vehicle);
    if (_working && _pilot.state() != AutopilotState::Arrived && _pilot.state() != AutopilotState::Failed)
        return true;
    // The field at the level's target (else the one nearest the vehicle), over and over until it counts.
    const Vector2 near = Flat(tasks->currentTask.radius > 0 ? tasks->transform()->position()
                                                            : vehicle.transform()->position());
    const Field* best = nullptr;
    for (const Field* f : FindObjectsOfType<Field>())
        if (!best || glm::distance(Flat(f->transform()->position()), near) <
                         glm::distance(Flat(best->transform()->position()), near))
            best = f;
    if (!best) return false;
    VehicleState seen;
    Tool tool;
    if (!ReadVehicle(vehicle, seen) || !ToolOf(vehicle, seen, tool)) tool = {4.0f, 0.0f};
    _pilot.Cover(AreaOf(*best), tool.width, tool.ahead);
    _working = true;
    char what[96];
    std::snprintf(what, sizeof what, "working %s in passes of %.1f m", best->name().c_str(), tool.width);
    Say(what);
    return true;
}

// The header cuts only with the reel in working position: one press of the reel button, as a
// player would, whenever the driven vehicle's header stands idle.
void LevelPlayer::LowerTheReel(const GameManager& game, const VehicleController& vehicle) {
    const Transform* body = vehicle.transform();
    for (int i = 0; i < body->childCount(); ++i) {
        const SceneObject* o = body->GetChild(i)->sceneObject();
        if (!o->activeInHierarchy() || o->tag() != "Instrument") continue;
        const BoxCollider* header = o->GetComponent<BoxCollider>();
        if (!header || header->enabled()) return;
        const Transform* panel = game.individualHarvesterGUI.Get();
        const Transform* reel = panel ? panel->Find("ReelToWorkStateButton") : nullptr;
        if (reel && reel->sceneObject()->activeInHierarchy()) _pilot.hands().Click(*reel->sceneObject());
        return;
    }
}

void LevelPlayer::BuyInTheShop(const GameManager& game) {
    const TaskController* tasks = game.taskController.Get();
    const SceneObject* menu = game.shopMenu.Get();
    if (!tasks || !Shopping(tasks->currentTask.actionRequired) || !menu || !menu->activeInHierarchy()) return;
    const Transform* buy = menu->transform()->Find("BuyButton");
    const Button* button = buy ? buy->sceneObject()->GetComponent<Button>() : nullptr;
    // Game time stands while the window is open: the wait between presses runs in real time.
    _sincePress += Time::unscaledDeltaTime();
    if (!button || !button->interactable() || _sincePress < kPressEvery) return;
    Say("buying a feed sack");
    _pilot.hands().Click(*buy->sceneObject());
    _sincePress = 0;
}

const SceneObject* LevelPlayer::WantedButton(const GameManager& game) const {
    // Only the service the level asks for: driving past a filling station on the way costs no gold.
    const TaskController* tasks = game.taskController.Get();
    if (!tasks) return nullptr;
    const ItemType wanted = tasks->currentTask.actionRequired;
    const Button* shop = game.shopButton.Get();
    const SceneObject* object = wanted == ItemType::Refuel     ? game.interactionButtonGO.Get()
                                : wanted == ItemType::Repaired ? game.interactionRepairButtonGO.Get()
                                : Shopping(wanted)             ? (shop ? shop->sceneObject() : nullptr)
                                                               : nullptr;
    const Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && object->activeInHierarchy() && button->interactable() ? object : nullptr;
}

void LevelPlayer::PressWhenStopped(const SceneObject& button, const VehicleController& vehicle, float dt) {
    // The service point offers its button (refill, repair): stop, press it, as a person does,
    // and again now and then while it stays.
    _pilot.hands().Drive(DriveCommand::Hold());
    _sincePress += dt;
    if (_sincePress < kPressEvery || std::abs(vehicle.speed()) > 1.0f) return;  // km/h
    Say("pressing " + button.name());
    _pilot.hands().Click(button);
    _sincePress = 0;
}

}  // namespace farm::autopilot
