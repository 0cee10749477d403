#pragma once
// Frame times of the running engine. Game time is scaled by the game-time scale (the pause
// switch); real time is not.

#include <cstdint>

namespace farm {

struct Clock {
    double deltaTime = 0;  // scaled, capped at maximumDeltaTime
    double unscaledDeltaTime = 0;
    double time = 0;          // game time since start-up
    double unscaledTime = 0;  // real time since start-up
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

class Time {
public:
    /// Inside a physics step this is the fixed step, as game code expects.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    /// 0 pauses game time, physics steps and game-time waits; negative values count as 0.
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
};

}  // namespace farm
