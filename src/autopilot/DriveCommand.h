#pragma once
// One frame of a driver's hands and feet: the pedal axis (forward positive, backwards negative,
// against the motion it brakes), the steering axis (right positive) and the brake key.

namespace farm::autopilot {

struct DriveCommand {
    float throttle = 0;  // -1..1
    float steer = 0;     // -1..1
    bool brake = false;

    static DriveCommand Hold() { return {0, 0, true}; }
};

}  // namespace farm::autopilot
