#pragma once
// The process-wide physics settings, read on hot paths without locking (one thread).

#include <array>
#include <cstdint>

#include "platform/core/Math.h"

namespace farm::detail {

struct PhysicsSettingsData {
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    std::array<uint32_t, 32> collides{};  // bit b of collides[a]: layers a and b collide
    PhysicsSettingsData() { collides.fill(0xffffffffu); }
};

PhysicsSettingsData& Settings();

// Bullet reports pairs a little apart as touching; closer than this counts.
inline constexpr float kTouchDistance = 1e-4f;

inline bool LayersCollide(int a, int b) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (Settings().collides[static_cast<size_t>(a)] >> b) & 1u;
}

}  // namespace farm::detail
