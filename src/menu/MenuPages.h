#pragma once
// Which page the menu scene opens on: the main page, or the upgrades when the player came from the
// game's upgrade button.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class MenuPages : public Component {
public:
    static constexpr std::string_view kTypeName = "MenuPages";
    Ref<SceneObject> mainPage, upgradePage;
    static void Describe(Fields<MenuPages>& f) {
        f("mainPage", &MenuPages::mainPage)("upgradePage", &MenuPages::upgradePage);
    }
    void Start() override;
    void Update() override;

private:
    bool _flagSeen = false;
};

}  // namespace farm
