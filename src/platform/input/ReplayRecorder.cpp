/*
 * Collects input events as they are fed and, at each EndFrame, moves them into a new frame of the
 * replay. Fed must come before the EndFrame of the step it belongs to. Once a limit is hit, both
 * calls stop recording and the frames already stored stay.
 */
#include "platform/input/ReplayRecorder.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace farm {

ReplayRecorder::ReplayRecorder(InputSystem& input, Replay replay)
    : _input(input), _replay(std::move(replay)) {
    _replay.frames.reserve(4096);
    _input.SetListener(this);
}

ReplayRecorder::~ReplayRecorder() {
    _input.SetListener(nullptr);
}

void ReplayRecorder::Fed(const InputEvent& event) {
    if (_ended) return;
    // The autopilot and a held stick set their axes every frame: an unchanged value changes nothing.
    if (event.kind == InputEventKind::DeviceAxis) {
        // Axes are told apart by name, and the list lasts across frames, so a held value is
        // recorded once, not once per frame.
        auto last = std::find_if(_axes.begin(), _axes.end(),
                                 [&](const InputEvent& e) { return e.name == event.name; });
        if (last != _axes.end() && last->value == event.value) return;
        if (last == _axes.end())
            _axes.push_back(event);
        else
            *last = event;
    }
    _pending.push_back(event);
}

void ReplayRecorder::EndFrame(double frameTime) {
    if (_ended || _replay.frames.size() >= kReplayMaxFrames || _pending.size() > kReplayMaxEventsPerFrame) {
        if (!_ended)
            Log::Warning("Replay: the run is longer or busier than a replay holds; recorded up to here");
        _ended = true;
        _pending.clear();
        return;
    }
    ReplayFrame& frame = _replay.frames.emplace_back();
    frame.frameTime = frameTime;
    // The new frame's list is empty, so the swap also clears `_pending` for the next frame.
    frame.events.swap(_pending);
}

}  // namespace farm
