#include "menu/ChooseNextMenu.h"

#include "platform/ui/Button.h"
#include "state/PlayerData.h"

namespace farm {

void ChooseNextMenu::Open(const Ref<SceneObject>& page) {
    Button* button = GetComponent<Button>();
    if (!button) return;
    button->onClick.AddListener([page] {
        if (SceneObject* p = page.Get()) p->SetActive(true);
    });
}

void ChooseNextMenu::Start() {
    PlayerData* pd = PlayerData::instance;
    // Back from the game's upgrade button the steering is not offered; the button still leads on
    // to the game modes, or the menu would have a dead play button for the rest of the run.
    if (pd && pd->goToUpgradeMenuFlag) {
        Open(chooseGameMode);
        return;
    }
    if (PlayerData::menuSteeringChoose == 1) {
        PlayerData::menuSteeringChoose = 0;
        if (pd) pd->SaveData();
        Open(chooseSteering);
        return;
    }
    Open(chooseGameMode);
}

}  // namespace farm
