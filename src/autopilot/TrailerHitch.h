#pragma once
// Coupling a towed instrument to the tractor as a person does: drive round to stand ahead of its
// drawbar, facing the way it faces; back the tractor's hitch into the drawbar's coupling zone;
// stop and press the couple button. A press that couples nothing starts the back-up again.

#include <string>

#include "autopilot/Autopilot.h"

namespace farm {
class FieldsController;
class TraktorInstrument;
}  // namespace farm

namespace farm::autopilot {

class TrailerHitch {
public:
    /// One frame of coupling `instrument` to the driven tractor: true while it still has the
    /// wheel, false once the instrument is coupled (or cannot be: no zone, no hitch, no button).
    bool Update(Autopilot& pilot, const FieldsController& fields, const TraktorInstrument& instrument,
                float dt);
    /// Starts over, for another instrument or another level.
    void Reset();
    /// What it is doing, in a few words; empty when nothing changed since the last call.
    const std::string& doing() const { return _doing; }

private:
    enum class Step { Approach, LineUp, Back, Press };
    Step _step = Step::Approach;
    bool _goalSet = false;
    float _sincePress = 0;
    int _misses = 0;
    std::string _doing;
};

}  // namespace farm::autopilot
