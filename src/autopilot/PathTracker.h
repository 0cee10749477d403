#pragma once
// Follows a DrivePath with the rear axle: pure pursuit for the steering (aim at a point a
// speed-dependent distance ahead on the path and steer onto the circle through it), the path's
// planned speeds for the pedal. Forwards and backwards alike; nothing is allocated per frame.

#include <cstddef>

#include "autopilot/DriveCommand.h"
#include "autopilot/DrivePath.h"
#include "autopilot/VehicleState.h"

namespace farm::autopilot {

struct TrackerSettings {
    float lookaheadMin = 3.0f;       // metres
    float lookaheadPerSpeed = 0.7f;  // metres per m/s
    float lookaheadMax = 9.0f;       // metres
    float reverseLookahead = 2.5f;   // metres, backing up
    float arriveTolerance = 0.25f;   // metres short of the end that count as there
    float throttleGain = 0.6f;       // pedal per m/s of speed missing
    float holdThrottle = 0.12f;      // pedal that keeps a steady speed on level ground
};

class PathTracker {
public:
    explicit PathTracker(TrackerSettings settings = {}) : _settings(settings) {}

    /// Starts on `path` from its beginning.
    void Start(const DrivePath& path);
    /// The hands for this frame.
    DriveCommand Update(const DrivePath& path, const VehicleState& vehicle);

    bool arrived() const { return _arrived; }
    /// Metres along the path the rear axle has come.
    float progress() const { return _progress; }
    /// Metres from the path, right positive.
    float crossTrack() const { return _crossTrack; }
    size_t hint() const { return _hint; }

private:
    float Steer(const DrivePath& path, const VehicleState& vehicle, float lookahead);
    DriveCommand Pedal(float targetSpeed, float alongSpeed, bool reverse) const;

    TrackerSettings _settings;
    size_t _hint = 0;
    float _progress = 0;
    float _crossTrack = 0;
    bool _arrived = false;
};

}  // namespace farm::autopilot
