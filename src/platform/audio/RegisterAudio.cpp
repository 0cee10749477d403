/*
 * Puts AudioSource into the shared component registry by an explicit call.
 */
#include "platform/audio/RegisterAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterAudioComponents() {
    ComponentRegistry::Instance().Register<AudioSource>();
}

}  // namespace farm
