#include "menu/MenuPages.h"

#include "state/PlayerData.h"

namespace farm {

void MenuPages::Start() {
    PlayerData* pd = PlayerData::instance;
    _flagSeen = pd && pd->goToUpgradeMenuFlag;
    if (SceneObject* main = mainPage.Get()) main->SetActive(!_flagSeen);
    if (SceneObject* upgrades = upgradePage.Get()) upgrades->SetActive(_flagSeen);
}

void MenuPages::Update() {
    // The flag is spent once this visit opened on the upgrades (after every first frame has read
    // it), so a later visit from the game's menu button opens on the main page again.
    if (_flagSeen)
        if (PlayerData* pd = PlayerData::instance) pd->goToUpgradeMenuFlag = false;
    _flagSeen = false;
    SetEnabled(false);
}

}  // namespace farm
