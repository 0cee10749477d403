/*
 * Builds one JSON object from two sources: the static values of PlayerData, which are written with
 * or without an instance, and the vehicle, trailer and field records, which need one. Small
 * helpers turn each record into its own object, and the three lists are attached at the end, empty
 * when there is nothing to list.
 */
#include "report/PlayerStateJson.h"

#include "platform/core/Fields.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

// The two capacities come from method calls, the other values straight from the record. Keys such
// as MAXTANKVOLUME keep the member's spelling, so a reader must match their case.
Json CarJson(const PlayerCar& c) {
    return {{"type", EnumName(c.type)},
            {"engineUpgrade", c.engineUpgrade},
            {"brakeUpgrade", c.brakeUpgrade},
            {"steerUpgrade", c.steerUpgrade},
            {"tankVolume", c.tankVolume},
            {"MAXTANKVOLUME", c.MAXTANKVOLUME},
            {"durability", c.durability},
            {"MAXDURABILITY", c.MAXDURABILITY},
            {"capacity", c.Capacity()},
            {"maxCapacity", c.MaxCapacity()},
            {"price", c.price},
            {"bought", c.bought},
            {"current", c.current}};
}

Json TrailerJson(const PlayerTrailer& t) {
    return {{"type", EnumName(t.type)}, {"price", t.price},         {"bought", t.bought},
            {"current", t.current},     {"capacity", t.Capacity()}, {"maxCapacity", t.MaxCapacity()}};
}

// The cell grid is given only by its size, rows by columns, not cell by cell.
Json FieldJson(const FieldInformation& f) {
    return {{"fieldName", f.fieldName},
            {"bought", f.bought},
            {"cutCells", f.cutCells},
            {"grownCells", f.grownCells},
            {"harvestedCells", f.harvestedCells},
            {"tuks", f.tuks},
            {"CellsForTukemaker", f.CellsForTukemaker},
            {"HarvestedByTukemaker", f.HarvestedByTukemaker},
            {"rows", f.cells.Rows()},
            {"columns", f.cells.Columns()}};
}

}  // namespace

nlohmann::json PlayerStateJson(const PlayerData* instance) {
    Json state = {
        {"gold", PlayerData::Gold()},
        {"playerLevel", PlayerData::playerLevel},
        {"missionLevel", PlayerData::missionLevel},
        {"highestLevel", PlayerData::highestLevel},
        {"regime", EnumName(PlayerData::GetGameRegime())},
        {"steeringType", PlayerData::steeringType},
        {"tutorialCompleted", PlayerData::tutorialCompleted},
        {"tutorialCompletedTimber", PlayerData::tutorialCompletedTimber},
        {"tutorialCompletedTow", PlayerData::tutorialCompletedTow},
        {"menuSteeringChoose", PlayerData::menuSteeringChoose},
        {"fuel", PlayerData::Fuel()},
        {"maxFuel", PlayerData::MaxFuel},
        {"durability", PlayerData::Durability()},
        {"maxDurability", PlayerData::MaxDurability},
    };
    // Made as arrays from the start, because a default Json would be written as null instead of
    // [].
    Json cars = Json::array(), trailers = Json::array(), fields = Json::array();
    if (instance) {
        for (const PlayerCar& c : instance->playerCars) cars.push_back(CarJson(c));
        for (const PlayerTrailer& t : instance->playerTrailers) trailers.push_back(TrailerJson(t));
        // fieldInfos may be unset even on an existing instance, so it is tested before the
        // dereference.
        if (instance->fieldInfos)
            for (const FieldInformation& f : *instance->fieldInfos) fields.push_back(FieldJson(f));
    }
    state["cars"] = cars;
    state["trailers"] = trailers;
    state["fields"] = fields;
    return state;
}

}  // namespace farm
