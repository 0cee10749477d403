#pragma once
// The window shown when a mission level is won or a free-ride task is completed: it pauses the
// game, plays its "WinScreen" animation and, in the Free regime, counts the reward up in real time
// (the game is paused, so game time would never move it).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Animator;
class Button;
class Text;

class WinScreen : public Component {
public:
    static constexpr std::string_view kTypeName = "WinScreen";

    Ref<Text> money;
    Ref<Animator> anim;
    Ref<Button> nextLevelButton;

    static void Describe(Fields<WinScreen>& f);

    /// Pauses the game and shows the window with `reward` (the amount only in the Free regime).
    void Show(int reward);
    /// Starts the count-up of the remembered reward; the window's animation may call it too.
    void AE_ShowMoney();

    /// The next-level button is clickable only while a later mission task exists.
    void OnEnable() override;

    int reward() const { return _reward; }

private:
    Routine cr_MoneyTick();

    float money_anim_time = 1;
    int _reward = 0;
};

}  // namespace farm
