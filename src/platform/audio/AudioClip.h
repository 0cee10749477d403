#pragma once
// A sound: float PCM samples, interleaved when stereo. Clips are shared assets, held by
// std::shared_ptr; they are not scene objects.
//
// In scene data a clip field takes a file path under the assets folder, a generated clip, or null:
//   "clip": "sounds/win.wav"
//   "clip": {"name": "horn", "length": 0.8, "frequency": 22050, "channels": 1, "tone": 440}
// (a generated clip is silent unless it has a tone in Hz).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace farm {

class AudioClip {
public:
    /// A silent clip of `frames` sample frames; nullptr (with an error logged) for bad sizes.
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);

    const std::string& name() const { return _name; }
    /// Seconds.
    float length() const { return _frequency > 0 ? float(double(frames()) / _frequency) : 0.0f; }
    /// Sample frames (one sample per channel each).
    int frames() const { return _channels > 0 ? static_cast<int>(_samples.size()) / _channels : 0; }
    int samplesPerChannel() const { return frames(); }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    std::span<const float> samples() const { return _samples; }

    /// Writes interleaved samples from frame `offsetFrames` on; false if they do not fit.
    bool SetData(std::span<const float> data, int offsetFrames = 0);

private:
    AudioClip() = default;
    std::string _name;
    int _channels = 1;
    int _frequency = 44100;
    std::vector<float> _samples;
};

template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<AudioClip>& v, ReadContext& ctx);
    static void Copy(const std::shared_ptr<AudioClip>& src, std::shared_ptr<AudioClip>& dst,
                     const CopyContext&) {
        dst = src;
    }
};

}  // namespace farm
