#include "dairy/MilkTruck.h"

#include "dairy/DairyTask.h"
#include "dairy/PercentText.h"
#include "game/GameManager.h"
#include "platform/ui/Text.h"

namespace farm {

void MilkTruck::Start() {
    if (LevelRequires(ItemType::SoldMilk)) {
        fillingLevel = kFull;
        full = true;
    }
    ShowText(PercentText(fillingLevel));
}

void MilkTruck::ShowText(const std::string& text) {
    if (GameManager* gm = GameManager::instance)
        if (Text* label = gm->containerMilkTruckText.Get()) label->text = text;
}

}  // namespace farm
