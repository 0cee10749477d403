#pragma once
// Clips loaded from the assets folder, once per path for the life of the engine. Scene data names
// clips by paths relative to that folder; a path that is absolute or climbs out with ".." is refused.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineService.h"

namespace farm {

class AudioClipCache final : public EngineService {
public:
    /// The clip at `relativePath` under the engine's assets folder, loaded on first use.
    /// nullptr with `error` set when the path is refused or the file is missing or bad.
    std::shared_ptr<AudioClip> Load(const std::string& relativePath, std::string* error);
    size_t size() const { return _clips.size(); }

private:
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;
};

/// A relative path that stays inside its folder: not empty, not absolute, no ".." part.
bool IsContainedAssetPath(std::string_view path, std::string* reason);

}  // namespace farm
