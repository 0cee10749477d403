/*
 * Sources are held by id and resolved again on each pass, so one destroyed while listed is skipped
 * and then dropped by Prune. Mix sums the voices into the caller's buffer. Until its first call,
 * OnEndOfFrame moves playback on by unscaled frame time instead.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace farm {

AudioMixer* AudioMixer::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<AudioMixer>() : nullptr;
}

void AudioMixer::Add(AudioSource& source) {
    _sources.push_back(source.Id());
}

void AudioMixer::Prune() {
    std::erase_if(_sources, [](ObjectId id) {
        auto* source = static_cast<AudioSource*>(Object::Resolve(id));
        if (!source) return true;
        if (source->_playing || !source->_oneShots.empty()) return false;
        // Cleared together with the removal, so the flag keeps matching the list.
        source->_listed = false;
        return true;
    });
}

void AudioMixer::Mix(float* out, int frames, int channels, int sampleRate) {
    // Set before the size checks: even an empty pull ends frame-time advance for good, otherwise
    // playback would move on twice.
    _deviceDriven = true;
    if (frames <= 0 || channels <= 0) return;
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * channels, 0.0f);
    if (sampleRate <= 0) return;
    const float gain = std::clamp(masterVolume, 0.0f, 1.0f);
    const float music = gain * std::clamp(musicVolume, 0.0f, 1.0f);
    const float effects = gain * std::clamp(effectsVolume, 0.0f, 1.0f);
    for (ObjectId id : _sources)
        if (auto* source = static_cast<AudioSource*>(Object::Resolve(id)))
            source->MixInto(out, frames, channels, sampleRate, source->music ? music : effects);
    // Clamped only after all sources are summed: two samples of 0.7 add up to 1.4 and leave as
    // 1.0.
    for (float* p = out; p != out + static_cast<ptrdiff_t>(frames) * channels; ++p)
        *p = std::clamp(*p, -1.0f, 1.0f);
    Prune();
}

void AudioMixer::OnEndOfFrame() {
    if (!_deviceDriven) {
        const double seconds = Engine::Current() ? Engine::Current()->clock().unscaledDeltaTime : 0.0;
        for (ObjectId id : _sources)
            if (auto* source = static_cast<AudioSource*>(Object::Resolve(id))) source->Advance(seconds);
    }
    Prune();
}

}  // namespace farm
