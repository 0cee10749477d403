#pragma once
// 16-bit PCM WAV files (mono or stereo) into clips. Every size in the header is checked against
// the file; a bad file gives nullptr and a reason naming the file.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace farm {

std::shared_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, const std::string& name,
                                    std::string* error);
/// The clip is named after the file without folder and extension ("sounds/win.wav" -> "win").
std::shared_ptr<AudioClip> LoadWavFile(const std::string& path, std::string* error);

}  // namespace farm
