#include "game/RegisterGame.h"

#include "game/CarView.h"
#include "game/GameManager.h"
#include "game/HeadLights.h"
#include "game/Rescue.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterGameComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<GameManager>();
    r.Register<CarView>();
    r.Register<HeadLights>();
    r.Register<RescueLogic>();
    r.Register<ResetCar>();
    r.Register<AlignCar>();
}

}  // namespace farm
