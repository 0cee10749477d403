/*
 * Listens to the BotController on its own object and turns each knock it reports into a count,
 * wear and a sound.
 */
#include "traffic/TrafficKnock.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "state/PlayerData.h"
#include "traffic/BotController.h"

namespace farm {

void TrafficKnock::Describe(Fields<TrafficKnock>& f) {
    f("wear", &TrafficKnock::wear)("leastLeft", &TrafficKnock::leastLeft)("sound", &TrafficKnock::sound);
}

void TrafficKnock::Start() {
    if (BotController* bots = GetComponent<BotController>())
        untilDestroyed += bots->OnKnock.Add(this, &TrafficKnock::OnKnock);
}

void TrafficKnock::OnKnock(CarAI*, KnockBy by) {
    ++_knocks;
    if (by != KnockBy::TowedCar) {
        const float most = PlayerData::MaxDurability > 0 ? PlayerData::MaxDurability : 100.0f;
        const float left = PlayerData::Durability();
        // With a most of 100 and the default shares, 50 drops to 47 and 12 stops at 10. At 10 or
        // below nothing is written, as the max would raise the durability.
        if (left > leastLeft * most)
            PlayerData::SetDurability(std::max(leastLeft * most, left - wear * most));
    }
    if (AudioSource* thud = sound.Get()) thud->Play();
}

}  // namespace farm
