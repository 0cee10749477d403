#include "fields/Pricep.h"

#include "platform/core/Instantiate.h"
#include "state/PlayerData.h"

namespace farm {

void Pricep::UnloadPackage() {
    if (!full) return;
    // The game controller's sack template, which the save's loose objects copy too.
    PlayerData* pd = PlayerData::instance;
    const SceneObject* sackTemplate = pd ? pd->looseObjectsPart.feedTemplate.Get() : nullptr;
    const Transform* point = unloadPoint.Get();
    if (sackTemplate && point) {
        SceneObject* sack = Instantiate(sackTemplate, point->position(), Quaternion(1, 0, 0, 0));
        pd->feed.emplace_back(sack);
    }
    if (SceneObject* carried = feedPackage.Get()) carried->SetActive(false);
    full = false;
}

}  // namespace farm
