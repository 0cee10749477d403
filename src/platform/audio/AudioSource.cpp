/*
 * Holds one main voice and any number of one-shots, each with its own position counted in frames
 * of its clip. Starting a voice lists the source with the mixer, which then moves it on through
 * either Advance or MixInto. Both drop voices that have ended, and the mixer unlists the source
 * once none are left.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"

namespace farm {

void AudioSource::EnsureListed() {
    if (_listed) return;
    // Without an engine _listed stays false, so a later start tries again.
    if (AudioMixer* mixer = AudioMixer::Current()) {
        mixer->Add(*this);
        _listed = true;
    }
}

void AudioSource::Play() {
    if (!clip) return;
    // The voice keeps its own reference, so assigning another clip while this one sounds changes
    // nothing until the next Play. _playing is set only here, after the null check, so a playing
    // source has a clip in _main.
    _main = {clip, 0, 1};
    _playing = true;
    _paused = false;
    EnsureListed();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    _oneShots.push_back({std::move(oneShot), 0, volumeScale});
    EnsureListed();
}

// Leaves the source in the mixer's list until the next Prune; _listed stays true meanwhile, so a
// Play right after does not add it twice.
void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _main.frame = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    // Pausing holds only the main voice; one-shots run on.
    if (_playing) _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

bool AudioSource::isPlaying() const {
    return (_playing && !_paused) || !_oneShots.empty();
}

float AudioSource::time() const {
    return _playing && _main.clip ? float(_main.frame / _main.clip->frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!_playing || !_main.clip) return;
    // Clamping to the full length is allowed: the next step then ends the voice, or wraps it when
    // looping.
    _main.frame = std::clamp(double(seconds) * _main.clip->frequency(), 0.0, double(_main.clip->frames()));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::Step(Voice& voice, double frames, bool looping) {
    const double length = voice.clip->frames();
    voice.frame += frames;
    if (voice.frame < length) return true;
    // An empty clip ends even when looping, since fmod by 0 would give NaN.
    if (!looping || length <= 0) return false;
    // Keeps the overshoot: at 95 of 100 frames, a move of 10 lands on 5.
    voice.frame = std::fmod(voice.frame, length);
    return true;
}

void AudioSource::Advance(double seconds) {
    // A negative pitch counts as 0, which holds the position.
    const double speed = std::max(0.0f, pitch);
    if (_playing && !_paused && !Step(_main, seconds * _main.clip->frequency() * speed, loop))
        _playing = false;
    std::erase_if(_oneShots,
                  [&](Voice& v) { return !Step(v, seconds * v.clip->frequency() * speed, false); });
}

void AudioSource::MixInto(float* out, int frames, int channels, int sampleRate, float gain) {
    const double speed = std::max(0.0f, pitch);
    auto render = [&](Voice& v, float level, bool looping) {
        const AudioClip& c = *v.clip;
        const std::span<const float> s = c.samples();
        const int length = c.frames(), clipChannels = c.channels();
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 steps 0.5 when the output runs
        // at 44100 Hz.
        const double step = double(c.frequency()) * speed / sampleRate;
        for (int i = 0; i < frames; ++i) {
            // Checked before each read, so a voice can end mid-buffer and leave the rest to other
            // sources. One that reaches its end exactly with the buffer is dropped on the next
            // call.
            if (v.frame >= length) {
                if (!looping || length == 0) return false;
                v.frame = std::fmod(v.frame, double(length));
            }
            const int at = static_cast<int>(v.frame);
            // The last frame blends toward frame 0 when looping, otherwise with itself, so no read
            // goes past the samples.
            const int next = at + 1 < length ? at + 1 : (looping ? 0 : at);
            const float blend = float(v.frame - at);
            for (int ch = 0; ch < channels; ++ch) {
                // Mono feeds every output channel; for stereo, outputs beyond the second repeat
                // the right channel.
                const int from = clipChannels == 1 ? 0 : std::min(ch, clipChannels - 1);
                const float a = s[static_cast<size_t>(at * clipChannels + from)];
                const float b = s[static_cast<size_t>(next * clipChannels + from)];
                float sample = a + (b - a) * blend;
                if (channels == 1 && clipChannels == 2)  // fold stereo into mono
                    sample = 0.5f * (sample + s[static_cast<size_t>(at * clipChannels + 1)]);
                out[i * channels + ch] += sample * level;
            }
            v.frame += step;
        }
        return true;
    };
    const float level = mute ? 0.0f : volume * gain;
    if (_playing && !_paused && !render(_main, level, loop)) _playing = false;
    std::erase_if(_oneShots, [&](Voice& v) { return !render(v, level * v.volumeScale, false); });
}

}  // namespace farm
