/*
 * Runs captures and restores over small stub parts plugged into save slots and compares the order
 * in which they left their numbers. Capture order is read from the prices of the car records the
 * stubs append, restore order from a vector the stubs share. The list of parts is reached through
 * static calls, so a test's parts stay in it only while the test's plug objects hold them, and
 * nothing carries over to the next test.
 */
#include "state/SaveParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/GameData.h"

namespace farm::test {
namespace {

// Writes its name into the record's log (carried in the vehicle records' prices) and notes restores.
struct NamedPart final : SavePart {
    NamedPart(int name, std::vector<int>& log) : id(name), restored(log) {}
    int id;
    std::vector<int>& restored;
    // The first part to run creates the optional list and later ones append to it, so a record's
    // position is its part's turn.
    void Capture(GameData& data) const override {
        if (!data.cars) data.cars.emplace();
        PlayerCar car;
        car.price = id;
        data.cars->push_back(car);
    }
    void Restore(const GameData&) override { restored.push_back(id); }
};

std::vector<int> CapturedOrder() {
    GameData data;
    SaveParts::CaptureAll(data);
    std::vector<int> ids;
    // With no part plugged the list is absent and the result is empty.
    if (data.cars)
        for (const PlayerCar& car : *data.cars) ids.push_back(car.price);
    return ids;
}

TEST(SavePartsTest, PartsRunInSlotOrderThenInTheOrderTheyWerePlugged) {
    std::vector<int> restored;
    NamedPart loose(1, restored), records(2, restored), dairy(3, restored), records2(4, restored);
    // Plugs are declared after the parts: locals die in reverse order, so each plug is released
    // while its part still exists.
    const SavePlug a = SaveParts::Plug(SaveSlot::LooseObjects, loose, RestoredIn::EveryScene);
    const SavePlug b = SaveParts::Plug(SaveSlot::PlayerRecords, records, RestoredIn::EveryScene);
    const SavePlug c = SaveParts::Plug(SaveSlot::Dairy, dairy, RestoredIn::EveryScene);
    const SavePlug d = SaveParts::Plug(SaveSlot::PlayerRecords, records2, RestoredIn::EveryScene);
    // Both PlayerRecords parts lead, 2 before 4 as plugged; then Dairy gives 3 and LooseObjects 1,
    // although 1 was plugged first.
    EXPECT_EQ(CapturedOrder(), (std::vector<int>{2, 4, 3, 1}));
    SaveParts::RestoreAll(GameData{}, true);
    EXPECT_EQ(restored, (std::vector<int>{2, 4, 3, 1}));
}

TEST(SavePartsTest, TheFarmWorldIsRestoredOnlyInTheFreeGameScene) {
    std::vector<int> restored;
    NamedPart records(1, restored), dairy(2, restored);
    const SavePlug a = SaveParts::Plug(SaveSlot::PlayerRecords, records, RestoredIn::EveryScene);
    const SavePlug b = SaveParts::Plug(SaveSlot::Dairy, dairy, RestoredIn::FreeGameScene);
    // With false, the part plugged for FreeGameScene is passed over and only 1 is noted.
    SaveParts::RestoreAll(GameData{}, false);
    EXPECT_EQ(restored, (std::vector<int>{1}));
    EXPECT_EQ(CapturedOrder(), (std::vector<int>{1, 2}));  // a save takes every part
}

TEST(SavePartsTest, APartIsInTheListWhileItsPlugIsHeld) {
    std::vector<int> restored;
    NamedPart first(1, restored), second(2, restored);
    {
        // Lives one block longer than the plug moved into it, so the capture after that block
        // shows who holds the part.
        SavePlug kept;
        {
            SavePlug moved = SaveParts::Plug(SaveSlot::Fields, first, RestoredIn::EveryScene);
            kept = std::move(moved);
        }  // the moved-from plug takes nothing out
        EXPECT_EQ(CapturedOrder(), (std::vector<int>{1}));
        kept = SaveParts::Plug(SaveSlot::Fields, second, RestoredIn::EveryScene);  // first goes out
        EXPECT_EQ(CapturedOrder(), (std::vector<int>{2}));
        kept.Unplug();
        kept.Unplug();  // twice: harmless
        EXPECT_FALSE(kept.Plugged());
        EXPECT_EQ(SaveParts::Count(SaveSlot::Fields), 0u);
        // Left plugged on purpose: the destructor at the end of the block has to take it out,
        // which the last count checks.
        kept = SaveParts::Plug(SaveSlot::Fields, first, RestoredIn::EveryScene);
    }
    EXPECT_EQ(SaveParts::Count(SaveSlot::Fields), 0u);
}

}  // namespace
}  // namespace farm::test
