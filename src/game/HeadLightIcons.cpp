/*
 * Each frame, finds the headlights on the current car and shows the one icon that matches their
 * state; the search below the car runs only when the car changes.
 */
#include "game/HeadLightIcons.h"

#include "platform/core/SceneObject.h"
#include "session/CarView.h"
#include "session/Session.h"

namespace farm {

void HeadLightIcons::LateUpdate() {
    const Session* session = Session::Current();
    CarView* car = session ? session->car() : nullptr;
    if (car != _car.Get()) {
        _car = Ref<CarView>(car);
        _lights =
            Ref<HeadLights>(car ? car->sceneObject()->GetComponentInChildren<HeadLights>(true) : nullptr);
    }
    const HeadLights* lights = _lights.Get();
    const int state = lights ? int(lights->lightState) : int(LightStates::OFF);
    // _shown starts at -1, which no state equals, so the first call sets the icons.
    if (state == _shown) return;
    _shown = state;
    const Ref<SceneObject>* icons[] = {&off, &dipped, &full};
    for (int i = 0; i < 3; ++i)
        if (SceneObject* icon = icons[i]->Get()) icon->SetActive(i == state);
}

}  // namespace farm
