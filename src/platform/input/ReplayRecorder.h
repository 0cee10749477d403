#pragma once
// Records a run into a Replay as it plays: told of every feeding call on the input, it keeps them
// for the next frame, and each engine step closes that frame with the step's frame time.

#include "platform/input/InputEvent.h"
#include "platform/input/Replay.h"

namespace farm {

class InputSystem;

class ReplayRecorder final : public InputListener {
public:
    /// Listens to `input` until destroyed; `replay` holds the header the caller filled in.
    ReplayRecorder(InputSystem& input, Replay replay);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void Fed(const InputEvent& event) override;
    /// After each engine step: the input fed before it, with the step's frame time. A frame beyond
    /// what a replay may hold ends the recording there: what was kept still plays as it was.
    void EndFrame(double frameTime);
    bool ended() const { return _ended; }

    const Replay& replay() const { return _replay; }

private:
    InputSystem& _input;
    Replay _replay;
    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _axes;
    bool _ended = false;  // the last value fed to each device axis
};

}  // namespace farm
