#pragma once
// Plays clips on a scene object. Playback runs on real time, not game time: a sound started while
// the game is paused (the win window) still plays and ends. Without an output device the position
// advances by each frame's real time; once the window app pulls samples (AudioMixer::Mix), the
// pulled samples advance it instead.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace farm {

class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioSource";

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0..1
    /// Playback speed; 2 plays an octave up and ends in half the time.
    float pitch = 1;
    /// Start `clip` each time the component is enabled.
    bool playOnAwake = true;
    /// Silent, but the position still advances.
    bool mute = false;
    /// Music and ambience, which the player's music volume scales; the rest are effects.
    bool music = false;

    static void Describe(Fields<AudioSource>& f) {
        f("clip", &AudioSource::clip)("loop", &AudioSource::loop)("volume", &AudioSource::volume);
        f("pitch", &AudioSource::pitch)("playOnAwake", &AudioSource::playOnAwake)("mute", &AudioSource::mute);
        f("music", &AudioSource::music);
        f.Action("Play", &AudioSource::Play).Action("Stop", &AudioSource::Stop);
        f.Action("Pause", &AudioSource::Pause).Action("UnPause", &AudioSource::UnPause);
    }

    /// `clip` from its start; a source without a clip does nothing.
    void Play();
    /// `oneShot` once at volume x `volumeScale`, over whatever else plays; `clip` is unchanged.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    /// Stops `clip` and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    /// `clip` or a one-shot is sounding (a paused source is not playing).
    bool isPlaying() const;
    /// The clip sounding as the main voice, or nullptr when it is stopped (one-shots aside).
    const AudioClip* playingClip() const { return _playing ? _main.clip.get() : nullptr; }
    /// Seconds into `clip`.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double frame = 0;  // position in the clip's frames
        float volumeScale = 1;
    };
    /// Moves every voice on by `seconds`; a voice past its end stops, or wraps when looping.
    void Advance(double seconds);
    /// Adds this source's voices into `out` and moves them on by the frames written.
    void MixInto(float* out, int frames, int channels, int sampleRate, float gain);
    static bool Step(Voice& voice, double frames, bool looping);
    void EnsureListed();

    Voice _main;
    bool _playing = false;
    bool _paused = false;
    bool _listed = false;  // in the mixer's list of sources with voices
    std::vector<Voice> _oneShots;
};

}  // namespace farm
