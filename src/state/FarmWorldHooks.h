#pragma once
// The parts of the game scene that the save file carries besides the player's records: the dairy
// chain, the fields controller, the game controller's vehicle views and the object templates.
// Each of those components fills in its hook when it exists; an empty hook means "not in this
// scene" and saving or loading skips that part.

#include <functional>
#include <vector>

namespace farm {

struct GameData;
class SceneObject;
class Transform;

struct FarmWorldHooks {
    /// Feed mixer, feeder, milking station and milk truck values into the record (saving).
    std::function<void(GameData&)> captureDairy;
    /// The same values back onto the first component of each kind (loading, Free game scene).
    std::function<void(const GameData&)> restoreDairy;
    /// The fields controller writes the live cell states into PlayerData::fieldInfos.
    std::function<void()> writeFieldStates;
    /// The game controller's vehicle views, in CarType order; empty hook: no game controller.
    std::function<std::vector<Transform*>()> vehicleViews;
    /// Templates for the loose objects restored by a load.
    std::function<SceneObject*()> hayTemplate;
    std::function<SceneObject*()> cutGrassTemplate;
    std::function<SceneObject*()> feedTemplate;
    /// Puts a restored cut-grass copy into the first field, on the terrain, as a cut-grass cell.
    std::function<void(SceneObject& copy)> placeCutGrass;
};

}  // namespace farm
