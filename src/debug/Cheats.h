#pragma once
// The teleport menu, for developers: in a debug build only, one button per destination (a random
// colour each) that moves the driven vehicle there. Elsewhere its object switches itself off.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace farm {

class Button;
class SceneObject;
class Transform;

class Cheats : public Component {
public:
    static constexpr std::string_view kTypeName = "Cheats";
    /// Each generated button's height and the gap under it, canvas units.
    static constexpr float kButtonHeight = 44;
    static constexpr float kButtonGap = 6;

    struct TeleportButton {
        std::string name;
        Ref<Transform> position;

        static void Describe(Fields<TeleportButton>& f) {
            f("name", &TeleportButton::name)("position", &TeleportButton::position);
        }
    };

    Ref<SceneObject> cheatsMenu;
    Ref<Transform> buttonContainer;
    Ref<Button> cheatsButton;
    Ref<Button> closeCheatsButton;
    std::vector<TeleportButton> teleportButtons;

    static void Describe(Fields<Cheats>& f);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowMenu();
    void HideMenu();

private:
    void BuildButton(const TeleportButton& destination, int index);
    Routine Teleport(Vector3 position, Quaternion rotation);
};

}  // namespace farm
