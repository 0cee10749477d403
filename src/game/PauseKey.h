#pragma once
// The keyboard's way into the pause window: Escape opens it while the game runs and closes it
// again. It sits on the HUD's pause button, so it is quiet whenever that button is hidden (a won
// level); a window that already holds the game still (lost, shop) keeps Escape from opening it.
// Opening presses that button, so the key and a click open the window the same way. While a page
// inside the window is open (the settings), Escape is that page's way back, not the window's.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class SceneObject;

class PauseKey : public Component {
public:
    static constexpr std::string_view kTypeName = "PauseKey";
    Ref<SceneObject> window;
    Ref<SceneObject> innerPage;  // optional
    static void Describe(Fields<PauseKey>& f) {
        f("window", &PauseKey::window)("innerPage", &PauseKey::innerPage);
    }

    void Update() override;
};

}  // namespace farm
