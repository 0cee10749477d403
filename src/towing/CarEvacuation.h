#pragma once
// A broken car waiting to be towed: its halo shows while it waits; it rests as a kinematic body
// (2 s after it is let go, so it can settle) and rides as a dynamic one on the fork. Hard knocks
// are reported to whoever counts damage.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "towing/EvacuationState.h"

namespace farm {

class Rigidbody;

class CarEvacuation : public Component {
public:
    static constexpr std::string_view kTypeName = "CarEvacuation";
    /// Relative speed of a knock that counts, m/s.
    static constexpr float kKnockSpeed = 6.0f;
    static constexpr float kRestDelaySeconds = 2.0f;
    static constexpr float kBlockSeconds = 5.0f;

    Ref<SceneObject> halo;
    Ref<Transform> hookPos;  // no logic reads it
    bool block = false;
    Event<> CollisionHappened;
    static void Describe(Fields<CarEvacuation>& f);

    EvacuationState State() const { return _state; }
    void ChangeState(EvacuationState newState);
    /// Knocks go unreported for the next 5 s.
    void DamageBlocker();
    Rigidbody* body() const;

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine RestAfterRelease();

    Ref<Rigidbody> _body;
    EvacuationState _state = EvacuationState::Decoupled;
};

}  // namespace farm
