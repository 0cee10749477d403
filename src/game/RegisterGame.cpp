/*
 * Adds the component types of the game folder, along with CarView and HudSlot from the session
 * folder, to the one component registry. LoseVolumes.h and Rescue.h bring three types each, so
 * there are fewer includes than registrations.
 */
#include "game/RegisterGame.h"

#include "game/GameManager.h"
#include "game/HeadLightIcons.h"
#include "game/HeadLights.h"
#include "game/LoseVolumes.h"
#include "game/PauseKey.h"
#include "game/Rescue.h"
#include "game/WaterRescue.h"
#include "platform/core/ComponentRegistry.h"
#include "session/CarView.h"
#include "session/HudSlot.h"

namespace farm {

void RegisterGameComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<GameManager>();
    r.Register<CarView>();
    r.Register<HudSlot>();
    r.Register<HeadLightIcons>();
    r.Register<HeadLights>();
    r.Register<RescueLogic>();
    r.Register<ResetCar>();
    r.Register<AlignCar>();
    r.Register<GameOver>();
    r.Register<LoseTrigger>();
    r.Register<LoseLog>();
    r.Register<PauseKey>();
    r.Register<WaterRescue>();
}

}  // namespace farm
