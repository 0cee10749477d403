#pragma once
// Trigger volumes that end the game when the player's vehicle drives into them (a cliff, deep
// water, a forbidden road). Both kinds behave alike; scenes use either.

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class GameOver : public Component {
public:
    static constexpr std::string_view kTypeName = "GameOver";
    std::string reason = "You drove into the water.";  // what the lose window says
    static void Describe(Fields<GameOver>& f) { f("reason", &GameOver::reason); }
    void OnTriggerEnter(Collider& other) override;
};

class LoseTrigger : public Component {
public:
    static constexpr std::string_view kTypeName = "LoseTrigger";
    std::string reason = "You left the way.";  // what the lose window says
    static void Describe(Fields<LoseTrigger>& f) { f("reason", &LoseTrigger::reason); }
    void OnTriggerEnter(Collider& other) override;
};

/// Marks a log whose loss is noticed elsewhere; it has no data and no behaviour of its own.
class LoseLog : public Component {
public:
    static constexpr std::string_view kTypeName = "LoseLog";
    static void Describe(Fields<LoseLog>&) {}
};

}  // namespace farm
