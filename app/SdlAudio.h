#pragma once
// Sound out through SDL2: each frame tops the device's queue up with what the engine's mixer
// makes, on the main thread (the mixer is not thread-safe). Without a device the game stays silent.

#include <SDL.h>

#include <vector>

namespace farm {

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// False (after logging why) when there is no usable device; Pump then does nothing.
    bool Open();
    /// Keeps about kQueueSeconds of sound queued.
    void Pump();
    bool open() const { return _device != 0; }

private:
    static constexpr double kQueueSeconds = 0.06;
    SDL_AudioDeviceID _device = 0;
    SDL_AudioSpec _spec{};
    std::vector<float> _buffer;
};

}  // namespace farm
