/*
 * Sets the truck's starting level and writes it as a percentage on the HUD. A level whose task
 * requires SoldMilk begins with a full truck; otherwise the value already held is shown.
 */
#include "dairy/MilkTruck.h"

#include "dairy/DairyTask.h"
#include "dairy/PercentText.h"
#include "platform/ui/Text.h"
#include "session/Session.h"

namespace farm {
namespace {

// The percentage on the milk truck's panel of the HUD.
Text* ContainerText() {
    // Each lookup may find nothing; null then passes down the chain and ShowText writes nothing.
    Session* session = Session::Current();
    SceneObject* panel = session ? session->hudWidget("Canvas", "MilkTruckGUI") : nullptr;
    Transform* holder = panel ? panel->transform()->Find("ContainerPercentage") : nullptr;
    return holder ? holder->sceneObject()->GetComponentInChildren<Text>(true) : nullptr;
}

}  // namespace

void MilkTruck::Start() {
    if (LevelRequires(ItemType::SoldMilk)) {
        fillingLevel = kFull;
        full = true;
    }
    ShowText(PercentText(fillingLevel));
}

void MilkTruck::ShowText(const std::string& text) {
    if (Text* label = ContainerText()) label->text = text;
}

}  // namespace farm
