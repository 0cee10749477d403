#pragma once
// The game's named sounds: effects and a machine loop on one source, an area ambience on another,
// looked up by clip name in a table that lasts the whole process (the first registration of a
// name wins).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class AudioManager : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    static inline AudioManager* instance = nullptr;
    static inline std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> sounds;
    static inline std::shared_ptr<AudioClip> currentClip;

    Ref<AudioSource> source;
    std::vector<std::shared_ptr<AudioClip>> clips;
    Ref<AudioSource> sawSource, logFallSource;
    Ref<AudioSource> backgroundSound;
    static void Describe(Fields<AudioManager>& f);

    /// One-shot effect; dropped while the source plays anything.
    void PlaySound(const std::string& sound);
    void PlaySoundClip(std::string_view sound, bool loop);
    void StopSoundClip();
    void PlayBackgroundClip(std::string_view sound, bool loop);
    void PlaySawClip();
    void PlayLogFallClip();

    void Start() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<AudioClip> Find(std::string_view sound);
    static void PlayOrStop(AudioSource& s, std::shared_ptr<AudioClip> clip);
};

}  // namespace farm
