#pragma once
// One stop of a level's route: the first time the player drives through, it hides itself, shows
// the next stop and moves the mission target there. The last stop (no next target) only hides the
// arrow; a FinishMission volume ends the route.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Transform;

class Checkpoint : public Component {
public:
    static constexpr std::string_view kTypeName = "Checkpoint";
    Ref<Transform> newTarget;
    bool reached = false;
    static void Describe(Fields<Checkpoint>& f);

    void OnTriggerEnter(Collider& other) override;
};

/// The finish of a level: the player's vehicle driving in wins it.
class FinishMission : public Component {
public:
    static constexpr std::string_view kTypeName = "FinishMission";
    static void Describe(Fields<FinishMission>&) {}

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace farm
