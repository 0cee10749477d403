#pragma once
// A walker's step off its footpath for the player's vehicle: out to a spot beside the path, away
// from the vehicle and where there is ground and room, a wait there until the path is clear, and
// back onto it. With no room on either side it does not start: the walker waits on the path.

#include <array>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace farm {

class Rigidbody;
class Transform;

class SideStep {
public:
    enum class Phase { None, Out, Aside, Back };
    static constexpr float kWidth = 1.6f;     // how far beside the path it stands
    static constexpr float kStep = 0.35f;     // ground up or down this much is still a step
    static constexpr float kMinAside = 1.0f;  // seconds it stands aside at least

    Phase phase() const { return _phase; }
    bool active() const { return _phase != Phase::None; }
    /// Where it left the path.
    const Vector3& pathPoint() const { return _from; }

    /// Starts a step away from `threat` (the vehicle), on whichever side has room; false (and
    /// nothing started) when neither has. Its rays pass by `own`.
    bool Begin(const Transform& walker, const Vector3& threat, Rigidbody* own);
    /// Moves the walker on by `dt` at `speed`; `pathClear` lets it go back. True while it moves
    /// (out or back), false while it stands aside or is done.
    bool Tick(Transform& walker, float speed, float damping, float dt, bool pathClear);
    void Reset() { _phase = Phase::None; }

private:
    bool HasRoom(const Vector3& feet, const Vector3& side, Rigidbody* own);

    Phase _phase = Phase::None;
    Vector3 _from{0, 0, 0};
    Vector3 _to{0, 0, 0};
    float _asideFor = 0;
    std::array<RaycastHit, 4> _hits{};
};

}  // namespace farm
