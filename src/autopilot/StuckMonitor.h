#pragma once
// Notices when the vehicle is pushing without getting anywhere: against a wall, a tree or a car,
// or dug in. Moving a little counts as moving; only the pedal held for a while with no way made
// means stuck.

#include "autopilot/Ground.h"

namespace farm::autopilot {

class StuckMonitor {
public:
    float seconds = 2.5f;   // of pushing without way made
    float distance = 0.6f;  // metres that count as way made

    void Reset(Vector2 at) {
        _anchor = at;
        _pushing = 0;
    }
    /// True once stuck; `pedal` is how hard the driver is pressing (0..1).
    bool Update(Vector2 at, float pedal, float dt) {
        if (glm::distance(at, _anchor) > distance) Reset(at);
        if (pedal > 0.2f) _pushing += dt;
        return _pushing >= seconds;
    }

private:
    Vector2 _anchor{0, 0};
    float _pushing = 0;
};

}  // namespace farm::autopilot
