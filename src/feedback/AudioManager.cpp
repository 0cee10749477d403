/*
 * Plays sounds by clip name. Start adds this object's clips to a static table shared by all
 * managers, and Find looks names up there, so a name is silent until a manager holding its clip
 * has started. Effects and the loop use one source and the ambience another, while the saw and
 * log-fall sources play whatever clip they already carry.
 */
#include "feedback/AudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/ProcessState.h"

namespace farm {

void AudioManager::Describe(Fields<AudioManager>& f) {
    using A = AudioManager;
    f("source", &A::source)("clips", &A::clips)("sawSource", &A::sawSource)("logFallSource",
                                                                            &A::logFallSource);
    f("backgroundSound", &A::backgroundSound);
    f.Action("PlaySound", &A::PlaySound).Action("StopSoundClip", &A::StopSoundClip);
    f.Action("PlaySawClip", &A::PlaySawClip).Action("PlayLogFallClip", &A::PlayLogFallClip);
}

void AudioManager::Start() {
    // The last manager to start becomes the shared instance.
    instance = this;
    for (const auto& clip : clips)
        if (clip && !sounds.contains(clip->name())) sounds.emplace(clip->name(), clip);
}

void AudioManager::OnDestroy() {
    // A later manager may already have taken over, so only the current holder clears the pointer.
    // The table keeps its clips for managers still to come.
    if (instance == this) instance = nullptr;
}

std::shared_ptr<AudioClip> AudioManager::Find(std::string_view sound) {
    auto it = sounds.find(sound);
    return it == sounds.end() ? nullptr : it->second;
}

void AudioManager::PlaySound(const std::string& sound) {
    AudioSource* mine = source.Get();
    if (!mine || mine->isPlaying()) return;
    AudioSource* target = instance && instance->source ? instance->source.Get() : mine;
    target->volume = 1;
    // An unknown name clears currentClip and plays nothing.
    currentClip = Find(sound);
    if (currentClip) target->PlayOneShot(currentClip);
}

// A name without a clip plays silence: whatever the source played before must not go on.
void AudioManager::PlayOrStop(AudioSource& s, std::shared_ptr<AudioClip> clip) {
    s.clip = std::move(clip);
    if (s.clip)
        s.Play();
    else
        s.Stop();
}

void AudioManager::PlaySoundClip(std::string_view sound, bool loop) {
    AudioSource* s = source.Get();
    if (!s) return;
    s->loop = loop;
    currentClip = Find(sound);
    PlayOrStop(*s, currentClip);
}

void AudioManager::StopSoundClip() {
    if (AudioSource* s = source.Get()) {
        s->loop = false;
        s->Stop();
    }
}

// Works on its own source and leaves currentClip alone, so a change of ambience does not disturb
// the effects or the loop.
void AudioManager::PlayBackgroundClip(std::string_view sound, bool loop) {
    AudioSource* s = backgroundSound.Get();
    if (!s) return;
    s->loop = loop;
    PlayOrStop(*s, Find(sound));
}

void AudioManager::PlaySawClip() {
    if (AudioSource* s = sawSource.Get()) s->Play();
}

void AudioManager::PlayLogFallClip() {
    if (AudioSource* s = logFallSource.Get()) s->Play();
}

namespace {
// The constant exists only so that its initialiser registers the callback. Without the reset, the
// static table and currentClip would keep their clips alive and the old names would win over new
// registrations.
[[maybe_unused]] const bool kAudioResetRegistered = ProcessState::Register([] {
    AudioManager::instance = nullptr;
    AudioManager::sounds.clear();
    AudioManager::currentClip.reset();
});
}  // namespace

}  // namespace farm
