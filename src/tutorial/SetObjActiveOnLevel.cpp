#include "tutorial/SetObjActiveOnLevel.h"

#include "platform/core/SceneObject.h"
#include "state/PlayerData.h"

namespace farm {

void SetObjActiveOnLevel::Start() {
    // In the free ride missionLevel is the last mission played, whose helpers do not belong here.
    if (PlayerData::GetGameRegime() == GameRegime::Free) {
        if (SceneObject* shown = freeRideActiveObj.Get()) shown->SetActive(true);
        return;
    }
    const int level = PlayerData::missionLevel;
    if (level < 0) return;
    if (size_t(level) < setActiveObj.size())
        if (SceneObject* shown = setActiveObj[size_t(level)].Get()) shown->SetActive(true);
    if (size_t(level) < setInactiveObj.size())
        for (const Ref<SceneObject>& hidden : setInactiveObj[size_t(level)].objects)
            if (SceneObject* o = hidden.Get()) o->SetActive(false);
}

}  // namespace farm
