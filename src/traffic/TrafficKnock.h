#pragma once
// What a knock against a traffic car costs the player: the driven vehicle wears (as its engine
// hours wear it, through the player state's durability) when it or its trailer hits a car, and a
// thud sounds. A towed car's knock is counted by the towing's own damage rule, not here. Nobody
// gets hurt: the car only stands a while (CarAI).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "traffic/KnockBy.h"

namespace farm {

class AudioSource;
class BotController;
class CarAI;

class TrafficKnock : public Component {
public:
    static constexpr std::string_view kTypeName = "TrafficKnock";
    /// Durability a knock of the vehicle or its trailer costs, as a share of the vehicle's most.
    float wear = 0.03f;
    /// Share of the most it wears down to at the lowest: a knock alone does not break the
    /// vehicle and strand the player (it breaks below 0.08).
    float leastLeft = 0.1f;
    /// The thud; played from its start on each knock.
    Ref<AudioSource> sound;
    static void Describe(Fields<TrafficKnock>& f);

    /// Knocks heard since the scene started.
    int knocks() const { return _knocks; }

    void Start() override;
    void OnKnock(CarAI* car, KnockBy by);

private:
    int _knocks = 0;
};

}  // namespace farm
