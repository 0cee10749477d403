#pragma once
// The menu's play button: the first visit of a new player leads to the steering choice, every
// later one to the choice of game mode.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class Button;

class ChooseNextMenu : public Component {
public:
    static constexpr std::string_view kTypeName = "ChooseNextMenu";
    Ref<SceneObject> chooseSteering, chooseGameMode;
    Ref<Button> freebutton, upgradesbutton;  // assigned by the scene, read by nothing
    static void Describe(Fields<ChooseNextMenu>& f) {
        f("chooseSteering", &ChooseNextMenu::chooseSteering)("chooseGameMode",
                                                             &ChooseNextMenu::chooseGameMode);
        f("freebutton", &ChooseNextMenu::freebutton)("upgradesbutton", &ChooseNextMenu::upgradesbutton);
    }
    void Start() override;

private:
    void Open(const Ref<SceneObject>& page);
};

/// Marks the steering choice window; it has no behaviour of its own.
class ChooseSteering : public Component {
public:
    static constexpr std::string_view kTypeName = "ChooseSteering";
    static void Describe(Fields<ChooseSteering>&) {}
};

}  // namespace farm
