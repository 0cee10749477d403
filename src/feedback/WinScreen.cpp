/*
 * Shows the win window, pausing the game and playing the sound and the animation. In the Free
 * regime Show stores the reward and AE_ShowMoney starts a routine that counts it up; otherwise the
 * bonus and the amount are hidden.
 */
#include "feedback/WinScreen.h"

#include "feedback/AudioManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {

void WinScreen::Describe(Fields<WinScreen>& f) {
    f("money", &WinScreen::money)("anim", &WinScreen::anim)("nextLevelButton", &WinScreen::nextLevelButton);
    f("money_anim_time", &WinScreen::money_anim_time);
    f.Action("AE_ShowMoney", &WinScreen::AE_ShowMoney);
}

void WinScreen::OnEnable() {
    Button* next = nextLevelButton.Get();
    if (!next) return;
    const TaskController* missions = Session::Controller<TaskController>();
    const long tasks = missions ? static_cast<long>(missions->tasks.size()) : 0;
    // With 5 tasks, levels up to 3 leave the button clickable and level 4 does not. The signed
    // count keeps 0 - 1 from wrapping when there are no tasks.
    next->SetInteractable(PlayerData::missionLevel < tasks - 1);
}

void WinScreen::Show(int reward) {
    if (Session* session = Session::Current())
        session->Pause();
    else
        Time::SetTimeScale(0);
    sceneObject()->SetActive(true);
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound("win");
    if (Animator* a = anim.Get()) a->Play("WinScreen");
    if (PlayerData::GetGameRegime() == GameRegime::Free) {
        _reward = reward;
        AE_ShowMoney();
        return;
    }
    if (Transform* bonus = transform()->Find("WinPanel/Bonus")) bonus->sceneObject()->SetActive(false);
    if (Text* text = money.Get()) text->SetEnabled(false);
}

void WinScreen::AE_ShowMoney() {
    // Restarting by name keeps two counts from writing to the same text.
    StopRoutine("cr_MoneyTick");
    StartRoutine(cr_MoneyTick(), "cr_MoneyTick");
}

Routine WinScreen::cr_MoneyTick() {
    const float length = money_anim_time;
    float t = 0;
    while (t < length) {
        // Halfway through the time, a reward of 200 shows 100.
        if (Text* text = money.Get())
            text->text = std::to_string(static_cast<int>(t / length * static_cast<float>(_reward)));
        t += Time::unscaledDeltaTime();
        co_await Wait::NextFrame();
    }
    // The loop ends before t / length reaches 1, so the exact amount is written here. A length of
    // zero or less comes straight to this line.
    if (Text* text = money.Get()) text->text = std::to_string(_reward);
}

}  // namespace farm
