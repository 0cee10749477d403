/*
 * Swaps the sack shown on the trailer for a newly created one at the unloading point, then marks
 * the trailer empty.
 */
#include "fields/Pricep.h"

#include "game/GameManager.h"
#include "platform/core/Instantiate.h"
#include "state/PlayerData.h"

namespace farm {

void Pricep::UnloadPackage() {
    if (!full) return;
    GameManager* gm = GameManager::instance;
    const SceneObject* sackTemplate = gm ? gm->feedPackage.Get() : nullptr;
    const Transform* point = unloadPoint.Get();
    if (sackTemplate && point) {
        SceneObject* sack = Instantiate(sackTemplate, point->position(), Quaternion(1, 0, 0, 0));
        // The new sack joins the player data's feed list, which holds the loose sacks.
        if (PlayerData* pd = PlayerData::instance) pd->feed.emplace_back(sack);
    }
    // The carried sack is hidden, not destroyed.
    if (SceneObject* carried = feedPackage.Get()) carried->SetActive(false);
    full = false;
}

}  // namespace farm
