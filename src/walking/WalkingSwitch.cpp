/*
 * Swaps the player between the driven vehicle and the walker, whose object's active flag is itself
 * the state that onFoot reads. GetOut takes control from the vehicle, finds a free spot, hands the
 * camera to the walker and fills _enterable. While on foot, Update searches that list each frame
 * for the hint and the button, and GetIn searches it again when called. GetIn then hides the
 * walker and either returns control to the same vehicle or has GameControls choose another.
 */
#include "walking/WalkingSwitch.h"

#include <cctype>

#include "cameras/CarCamManager.h"
#include "feedback/Dashboard.h"
#include "feedback/PopupInfo.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "session/CarView.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "walking/PlayerWalker.h"

namespace farm {
namespace {
constexpr float kBeside = 2.6f;  // metres from the vehicle's middle to where the walker stands

void Tell(std::string_view message) {
    Log::Info(std::string(message));
    if (PopupInfo* popup = FindObjectOfType<PopupInfo>(true)) popup->Show(std::string(message));
}
}  // namespace

bool WalkingSwitch::onFoot() const {
    const SceneObject* p = person.Get();
    return p && p->activeSelf();
}

void WalkingSwitch::ShowDrivingHud(bool shown) {
    for (const Ref<SceneObject>& o : drivingHud)
        if (SceneObject* hud = o.Get()) hud->SetActive(shown);
    if (SceneObject* hud = walkingHud.Get()) hud->SetActive(!shown);
}

Vector3 WalkingSwitch::PlaceBeside(const Transform& vehicle) {
    const Vector3 middle = vehicle.position() + math::kUp * 1.0f;
    Vector3 side = -vehicle.right();
    side.y = 0;
    // When the vehicle lies on its side, its right axis is nearly vertical and flattens to almost
    // nothing, which cannot be normalised; a fixed world direction stands in.
    side = glm::length(side) > 1e-4f ? glm::normalize(side) : Vector3(-1, 0, 0);
    // The driver's (left) side, else the other, else behind.
    for (const Vector3 way : {side, -side, -vehicle.forward()}) {
        // The ray starts 1.2 m from the middle and runs 2.6 m, so the way must be clear out to 3.8
        // m, beyond the 2.6 m where the walker will stand.
        if (Physics::Raycast(middle + way * 1.2f, way, kBeside, Physics::kDefaultRaycastLayers,
                             QueryTriggerInteraction::Ignore))
            continue;
        Vector3 place = middle + way * kBeside;
        RaycastHit ground;
        // For a level vehicle the ray runs from 5 m above its origin to 7 m below. If it meets no
        // ground, the place keeps its height.
        if (Physics::Raycast(place + math::kUp * 4.0f, -math::kUp, ground, 12.0f,
                             Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore))
            place.y = ground.point.y + 0.05f;
        return place;
    }
    return vehicle.position() + math::kUp * 3.0f;  // on the roof, rather than inside a wall
}

void WalkingSwitch::GetOut() {
    Session* session = Session::Current();
    CarView* car = session ? session->car() : nullptr;
    SceneObject* walker = person.Get();
    if (onFoot() || !car || !walker) return;
    const Transform& vehicle = *car->transform();
    if (VehicleController* controller = session->vehicleController()) controller->SetControl(false);
    // Found while the walker is still inactive, so its own capsule cannot be what the rays hit.
    const Vector3 place = PlaceBeside(vehicle);
    walker->SetActive(true);
    if (PlayerWalker* w = walker->GetComponent<PlayerWalker>()) {
        // Takes only the yaw, so the walker stands upright beside a tilted vehicle.
        w->PlaceAt(place, math::ToEuler(vehicle.rotation()).y);
        if (CarCamManager* cams = FindObjectOfType<CarCamManager>()) cams->FollowWalker(w->head.Get());
    }
    _fromBehind = false;
    _hinted = nullptr;
    _enterable.clear();
    // Outside the free ride, only the vehicle just left can be entered. The list is built here and
    // not in Update, so a vehicle added while walking is not in it.
    const bool anyOfTheFarms = PlayerData::GetGameRegime() == GameRegime::Free;
    for (CarView* c : FindObjectsOfType<CarView>())
        if (c == car || anyOfTheFarms) _enterable.emplace_back(c);
    ShowDrivingHud(false);
}

CarView* WalkingSwitch::NearVehicle() const {
    const SceneObject* walker = person.Get();
    if (!walker) return nullptr;
    const Vector3 at = walker->transform()->position();
    CarView* nearest = nullptr;
    float best = reach;
    for (const Ref<CarView>& c : _enterable) {
        CarView* car = c.Get();
        if (!car || !car->sceneObject()->activeInHierarchy()) continue;
        const float d = glm::distance(car->transform()->position(), at);
        // best starts at reach and shrinks with each nearer vehicle, so one exactly at reach still
        // counts, and of two at equal distance the later in the list wins.
        if (d <= best) best = d, nearest = car;
    }
    return nearest;
}

// NearVehicle does not ask whether the player is on foot, so that test is made here.
std::optional<MessageEnterToCar> WalkingSwitch::EnterOffer() const {
    CarView* car = onFoot() ? NearVehicle() : nullptr;
    if (!car) return std::nullopt;
    return MessageEnterToCar(person.Get(), car->transform());
}

void WalkingSwitch::ChangeView() {
    SceneObject* walker = person.Get();
    const PlayerWalker* w = walker && onFoot() ? walker->GetComponent<PlayerWalker>() : nullptr;
    CarCamManager* cams = w ? FindObjectOfType<CarCamManager>() : nullptr;
    Transform* behind = behindView.Get();
    // Returns before the flag flips, so _fromBehind does not change when the view cannot. cams is
    // also null when not on foot.
    if (!cams || !behind) return;
    _fromBehind = !_fromBehind;
    cams->FollowWalker(_fromBehind ? behind : w->head.Get());
}

std::string WalkingSwitch::GetInHint(std::string_view key, std::string_view vehicle) {
    std::string name(vehicle);
    // The cast matters: tolower is undefined for negative values, which a plain char outside ASCII
    // can hold.
    if (!name.empty()) name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
    return "Press " + std::string(key) + " to get in the " + name;
}

void WalkingSwitch::ShowGetInHint(CarView* near) {
    Text* hint = getInHint.Get();
    const InputSystem* input = InputSystem::Current();
    if (!hint || !near || !input) return;
    // Rewrites the line only for another vehicle or a new bindings revision, so a key changed
    // while standing beside the same vehicle still shows.
    if (_hinted.Get() == near && _hintedKeys == input->bindings.revision()) return;
    _hinted = near;
    _hintedKeys = input->bindings.revision();
    const std::string_view key = input->bindings.KeyOf("get_out");
    const std::string vehicle =
        near->displayName.empty() ? std::string(Dashboard::DisplayName(int(near->type))) : near->displayName;
    // With no key bound, the line reads "Press the Get in button to get in the tractor".
    hint->text = GetInHint(key.empty() ? "the Get in button" : KeyLabel(key), vehicle);
}

void WalkingSwitch::GetIn() {
    if (!onFoot()) return;
    const std::optional<MessageEnterToCar> offer = EnterOffer();
    CarView* car =
        offer && offer->carTransform ? offer->carTransform->sceneObject()->GetComponent<CarView>() : nullptr;
    if (!car) {
        Tell(kTooFar);
        return;
    }
    // The view leaves the walker's head first: hidden with the walker, it would go dark.
    if (CarCamManager* cams = FindObjectOfType<CarCamManager>(true)) cams->DefaultCamera();
    // From here onFoot() is false, so Update leaves the hint and the button alone.
    person->SetActive(false);
    ShowDrivingHud(true);
    Session* session = Session::Current();
    // The vehicle that was left is still the session's and only needs control back; another is
    // chosen by its type.
    if (session && session->car() == car) {
        if (VehicleController* controller = session->vehicleController()) controller->SetControl(true);
    } else if (GameControls* game = Session::Game()) {
        game->ChooseCar(car->type);
    }
}

void WalkingSwitch::Update() {
    SceneObject* button = getInButton.Get();
    if (!button || !onFoot()) return;
    CarView* near = NearVehicle();
    ShowGetInHint(near);
    if (button->activeSelf() != (near != nullptr)) button->SetActive(near != nullptr);
}

}  // namespace farm
