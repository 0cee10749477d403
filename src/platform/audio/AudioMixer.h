#pragma once
// The engine's sound output seam: it keeps the list of sources that have something to play, moves
// them on at the end of every frame (real time), and mixes them into a buffer for the window app,
// which only hands the buffer to its device. No device, no thread: Mix runs on the main thread.

#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Object.h"

namespace farm {

class AudioSource;

class AudioMixer final : public EngineService {
public:
    /// The mixer of the running engine, or nullptr when no engine runs.
    static AudioMixer* Current();

    /// Writes `frames` interleaved frames of every playing source into `out` (overwritten, clamped
    /// to -1..1), resampled to `sampleRate`; mono clips go to every channel. From the first call on,
    /// the samples pulled (not the frame time) move playback on.
    void Mix(float* out, int frames, int channels, int sampleRate);

    /// Scales everything mixed, 0..1.
    float masterVolume = 1;
    /// Scale the sources marked as music, and the others, 0..1 (under masterVolume).
    float musicVolume = 1;
    float effectsVolume = 1;
    /// Sources with a voice right now.
    size_t activeSourceCount() const { return _sources.size(); }

    void OnEndOfFrame() override;

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Prune();

    std::vector<ObjectId> _sources;
    bool _deviceDriven = false;
};

}  // namespace farm
