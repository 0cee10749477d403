/*
 * Makes silent clips of a checked size and lets callers overwrite their samples; the size is fixed
 * at creation, so SetData fills a clip but cannot grow it.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace farm {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    if (frames < 0 || channels < 1 || channels > 2 || frequency < 1) {
        Log::Error("AudioClip '" + name + "': bad size (" + std::to_string(frames) + " frames, " +
                   std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_channels = channels;
    clip->_frequency = frequency;
    clip->_samples.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    return clip;
}

bool AudioClip::SetData(std::span<const float> data, int offsetFrames) {
    if (offsetFrames < 0) return false;
    const size_t start = static_cast<size_t>(offsetFrames) * static_cast<size_t>(_channels);
    // Testing start first keeps the unsigned subtraction from wrapping: with 10 samples and start
    // 8, at most 2 more fit.
    if (start > _samples.size() || data.size() > _samples.size() - start) return false;
    std::copy(data.begin(), data.end(), _samples.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

}  // namespace farm
