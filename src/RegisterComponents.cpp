#include "RegisterComponents.h"

#include "state/PlayerData.h"

namespace farm {

void RegisterComponents() {
    RegisterStateComponents();
}

}  // namespace farm
