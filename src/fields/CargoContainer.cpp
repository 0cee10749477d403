/*
 * Gives a trailer in the scene its load, which is kept in the player's saved record for `type` and
 * not in this component. Reads and writes go through Trailer(), and RedrawLevel turns the stored
 * numbers into the percent sign and the height of the cargo surface.
 */
#include "fields/CargoContainer.h"

#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"

namespace farm {

// Climbs from the collider's own object through its parents, so the nearest container wins; null
// if there is none.
CargoContainer* CargoContainer::Of(const Collider& collider) {
    for (Transform* t = collider.transform(); t; t = t->parent())
        if (CargoContainer* c = t->sceneObject()->GetComponent<CargoContainer>()) return c;
    return nullptr;
}

void CargoContainer::Start() {
    RedrawLevel();
}

// Looked up on every use: loading a save replaces the records.
PlayerTrailer* CargoContainer::Trailer() const {
    PlayerData* pd = PlayerData::instance;
    return pd ? pd->GetTrailerOfType(type) : nullptr;
}

int CargoContainer::ContainerCapacity() const {
    const PlayerTrailer* trailer = Trailer();
    return trailer ? trailer->Capacity() : 0;
}

int CargoContainer::MaxCapacity() const {
    const PlayerTrailer* trailer = Trailer();
    return trailer ? trailer->MaxCapacity() : 0;
}

void CargoContainer::SetContainerCapacity(int value) {
    if (PlayerTrailer* trailer = Trailer()) {
        // A load above the maximum is refused whole, not cut down to fit: the old value stays and
        // a popup appears. Exactly the maximum is accepted.
        if (value > trailer->MaxCapacity()) {
            if (GameControls* game = Session::Game()) game->Popup(std::string(POPUP_FULL_TRAILER));
        } else {
            trailer->SetCapacity(value);
        }
    }
    RedrawLevel();
}

void CargoContainer::RedrawLevel() {
    const int load = ContainerCapacity();
    const int max = MaxCapacity();
    // The 100.0 makes this a floating-point division, so 1 of 3 gives 33%; no record gives 0%.
    if (TextMesh* sign = percentText.Get())
        sign->text = std::to_string(max > 0 ? int(std::lround(100.0 * load / max)) : 0) + "%";
    Transform* surface = currentLevel.Get();
    if (!surface) return;
    surface->sceneObject()->SetActive(load > kVisibleLoad);
    const Transform* low = lowerLevel.Get();
    const Transform* high = upperLevel.Get();
    if (!low || !high || max == 0) return;
    const float lowY = low->localPosition().y;
    const float highY = high->localPosition().y;
    Vector3 p = surface->localPosition();
    // With marks at 0.2 and 1.0, a load of 50 out of 100 puts the surface at 0.6.
    p.y = lowY + (highY - lowY) * float(load) / float(max);
    surface->SetLocalPosition(p);
}

}  // namespace farm
