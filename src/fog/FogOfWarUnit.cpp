#include "fog/FogOfWarUnit.h"

#include "fog/FogOfWar.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace farm {

float FogOfWarUnit::updateFrequency() const {
    const FogOfWar* fog = FogOfWar::current();
    return fog ? fog->updateFrequency : 0;
}

void FogOfWarUnit::Start() {
    // Units spread their passes over the period, so they do not all land on one frame.
    if (FogOfWar* fog = FogOfWar::current()) _countdown = fog->SpreadDelay();
}

void FogOfWarUnit::Update() {
    _countdown -= Time::deltaTime();
    FogOfWar* fog = FogOfWar::current();
    if (_countdown > 0 || !fog) return;
    _countdown = fog->updateFrequency;
    fog->Unfog(transform()->position(), radius, lineOfSightMask, _sight);
}

}  // namespace farm
