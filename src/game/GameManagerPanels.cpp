// The per-vehicle and per-trailer panels, read from one table, and the light icons.

#include <optional>

#include "fields/FieldsController.h"
#include "fields/TraktorInstrument.h"
#include "game/GameManager.h"
#include "game/HeadLights.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "session/CarView.h"

namespace farm {
namespace {

// One row per panel: the vehicle it belongs to, the coupled instrument that shows it, whether
// uncoupling hides it, and the error logged when its container percentage text is missing.
struct PanelRow {
    // A pointer to member, not a panel: the table is shared and constant, and each method resolves
    // the row on its own object with this->*row.panel.
    Ref<Transform> GameManager::*panel;
    // An empty optional compares unequal to every vehicle type, so such a row is never picked by
    // vehicle. The instrument column works the same way.
    std::optional<CarType> vehicle;
    std::optional<TraktorInstrumentType> instrument;
    bool hiddenWhenUncoupled;
    const char* missingContainerText;  // nullptr: the panel shows no container percentage
};

// The methods below loop over these rows and act on each match. Rows with neither vehicle nor
// instrument are not shown by any of these loops, but are still hidden by them.
const PanelRow kPanels[] = {
    {&GameManager::individualHarvesterGUI, CarType::Harvester, std::nullopt, false,
     "No container text for harvester"},
    {&GameManager::individualSeederGUI, std::nullopt, std::nullopt, true, "No container text for seeder"},
    {&GameManager::individualFertilizerGUI, std::nullopt, std::nullopt, true,
     "No container text for fertilizer"},
    {&GameManager::individualPlowGUI, std::nullopt, std::nullopt, true, nullptr},
    {&GameManager::individualSprinklerGUI, std::nullopt, std::nullopt, true, nullptr},
    {&GameManager::individualJCBGUI, CarType::JCB, std::nullopt, true, nullptr},
    {&GameManager::individualPricepGUI, std::nullopt, TraktorInstrumentType::PricepContainer, true, nullptr},
    {&GameManager::individualMilkTruckGUI, CarType::MilkTruck, std::nullopt, false,
     "No container text for milkTruck"},
};

}  // namespace

void GameManager::TurnOffCarsGUI() {
    for (const PanelRow& row : kPanels) SetShown(this->*row.panel, false);
}

void GameManager::SetActiveIndividualGUI() {
    CarView* car = playerCar();
    // A vehicle can opt out of its panel through kindPanel, whatever its type has in the table.
    if (!car || !car->kindPanel) return;
    bool shown = false;
    for (const PanelRow& row : kPanels)
        if (row.vehicle == car->type) {
            SetShown(this->*row.panel, true);
            shown = true;
        }
    // No row names Traktor, so for it the loop shows nothing and only this message is logged.
    if (!shown && car->type == CarType::Traktor) Log::Debug("Here you can set individual GUI for Traktor");
}

void GameManager::SetOnTrailersGUI(TraktorInstrumentType type) {
    // With the present table, PricepContainer shows one panel and every other type shows none.
    for (const PanelRow& row : kPanels)
        if (row.instrument == type) SetShown(this->*row.panel, true);
}

void GameManager::SetOffTrailersGUI() {
    // This includes the JCB panel, although it is shown by vehicle; the harvester and milk truck
    // panels stay.
    for (const PanelRow& row : kPanels)
        if (row.hiddenWhenUncoupled) SetShown(this->*row.panel, false);
}

void GameManager::SetOnIndividualGUI() {
    FieldsController* fields = fieldsController.Get();
    // Shows the panel for an instrument that is already coupled; without a fields controller or an
    // instrument nothing changes.
    if (TraktorInstrument* coupled = fields ? fields->currentInstrument.Get() : nullptr)
        SetOnTrailersGUI(coupled->type);
}

void GameManager::FindContainerTexts() {
    for (const PanelRow& row : kPanels) {
        if (!row.missingContainerText) continue;
        Transform* gui = (this->*row.panel).Get();
        Transform* holder = gui ? gui->Find("ContainerPercentage") : nullptr;
        Text* text = holder ? holder->sceneObject()->GetComponentInChildren<Text>(true) : nullptr;
        // A missing text is reported but does not end the search, so one run names every panel
        // that lacks it.
        if (!text) Log::Error(row.missingContainerText);
        // Only the milk truck's text is kept; for the other rows the lookup serves as a check. It
        // is assigned even when null.
        if (row.vehicle == CarType::MilkTruck) containerMilkTruckText = text;
    }
}

void GameManager::ChangeLight() {
    HeadLights* lights = playerHeadLights.Get();
    if (!lights) return;
    const LightStates state = lights->ChangeLight();
    // All three icons go off before one comes on, so the previous state need not be known. Any
    // state other than OFF and NEAR shows the far icon.
    SetShown(lightOff, false);
    SetShown(lightNear, false);
    SetShown(lightFar, false);
    SetShown(state == LightStates::OFF ? lightOff : state == LightStates::NEAR ? lightNear : lightFar, true);
}

}  // namespace farm
