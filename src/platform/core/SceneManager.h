#pragma once
// Scene loading by name, as game code asks for it.

#include <string>

#include "platform/core/Engine.h"

namespace farm {

class SceneManager {
public:
    /// Loads at the end of this frame; the current scene's objects not kept alive are destroyed.
    static void LoadScene(const std::string& name) { Engine::Current()->RequestSceneLoad(name); }
    static const std::string& activeSceneName() { return Engine::Current()->activeScene().name(); }
};

}  // namespace farm
