#include "game/RegisterGame.h"

#include "game/CarView.h"
#include "game/GameManager.h"
#include "game/HeadLights.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterGameComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<GameManager>();
    r.Register<CarView>();
    r.Register<HeadLights>();
}

}  // namespace farm
