#include "game/LevelStartingConditions.h"

#include "economy/Shop.h"
#include "fields/FieldsController.h"
#include "platform/core/Routine.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {
// What a level of each kind changes once the scene's parts are up. Rows wait their frames first,
// so that what they change (the loaded player state, the fields) is there to change.
struct StartingConditionRow {
    ItemType action;
    int frames;
    void (*apply)();
};

// The first farm field in the state a level starts from, worked by the instrument it asks for.
void PrepareFirstField(FieldState state, TraktorInstrumentType instrument) {
    FieldsController* fields = Session::Controller<FieldsController>();
    if (!fields) return;
    fields->SetAllCellsTo(state, Agriculture::Wheat);
    fields->SetFieldRequirement(instrument);
}

// A feed-buying level can always afford one sack.
void TopUpGoldForFeed() {
    const int price = Shop::GetPrice(Products::Feed);
    if (PlayerData::Gold() < price) PlayerData::SetGold(price);
}

const StartingConditionRow kStartingConditions[] = {
    // At once, and again once the first frame has loaded the stored gold over it.
    {ItemType::FeedBought, 0, TopUpGoldForFeed},
    {ItemType::FeedBought, 1, TopUpGoldForFeed},
    {ItemType::MakeTuk, 1, [] { PrepareFirstField(FieldState::none, TraktorInstrumentType::TukMaker); }},
    {ItemType::MixerToField, 1,
     [] { PrepareFirstField(FieldState::PlantGrow, TraktorInstrumentType::Mixer); }},
    {ItemType::FeedToMixer, 1, [] { PrepareFirstField(FieldState::none, TraktorInstrumentType::Mixer); }},
    {ItemType::MixerToFeeder, 1, [] { PrepareFirstField(FieldState::none, TraktorInstrumentType::Mixer); }},
    {ItemType::TakeMilk, 1, [] { PrepareFirstField(FieldState::none, TraktorInstrumentType::Harvester); }},
    {ItemType::Refuel, 4, [] { PlayerData::SetFuel(TaskController::kEmptyTankFuel); }},
    {ItemType::Repaired, 4, [] { PlayerData::SetDurability(TaskController::kBrokenDurability); }},
};

Routine AfterFrames(int frames, void (*apply)()) {
    co_await Wait::Frames(frames);
    apply();
}

}  // namespace

void ApplyStartingConditions(TaskController& missions) {
    for (const StartingConditionRow& row : kStartingConditions) {
        if (row.action != missions.currentTask.actionRequired) continue;
        if (row.frames == 0)
            row.apply();
        else
            missions.StartRoutine(AfterFrames(row.frames, row.apply), "StartingCondition");
    }
}

}  // namespace farm
