#include "RegisterComponents.h"

#include "state/PlayerData.h"
#include "world/RegisterWorld.h"

namespace farm {

void RegisterComponents() {
    RegisterStateComponents();
}

}  // namespace farm
