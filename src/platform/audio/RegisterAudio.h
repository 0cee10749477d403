#pragma once

namespace farm {

/// Registers the audio components (AudioSource) for scene data.
void RegisterAudioComponents();

}  // namespace farm
