/*
 * Opens an SDL audio device and keeps its queue filled from the current mixer. Open sizes the
 * buffer for one block, and Pump, called regularly from the main thread, mixes and queues blocks
 * until the target is reached.
 */
#include "SdlAudio.h"

#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace farm {

SdlAudio::~SdlAudio() {
    if (_device) SDL_CloseAudioDevice(_device);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "); the game plays silently");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the main thread
    // The final 0 allows no changes to the format, so SDL converts if the hardware differs and the
    // mixer can go on writing floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &_spec, 0);
    if (!_device) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "); the game plays silently");
        return false;
    }
    _buffer.assign(size_t(_spec.samples) * _spec.channels, 0.0f);
    // SDL opens devices paused; without this the queue would fill and nothing would sound.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudio::Pump() {
    AudioMixer* mixer = AudioMixer::Current();
    if (!_device || !mixer) return;
    const Uint32 frameBytes = Uint32(sizeof(float)) * _spec.channels;
    // Counted in frames: 0.06 s at 48000 Hz is 2880, so an empty queue takes three blocks of 1024.
    const auto target = Uint32(kQueueSeconds * _spec.freq);
    Uint32 queued = SDL_GetQueuedAudioSize(_device) / frameBytes;
    while (queued < target) {
        mixer->Mix(_buffer.data(), _spec.samples, _spec.channels, _spec.freq);
        if (SDL_QueueAudio(_device, _buffer.data(), Uint32(_buffer.size() * sizeof(float))) != 0) return;
        queued += _spec.samples;
    }
}

}  // namespace farm
