#pragma once
// The free ride's tasks, for the runner's --dump-state: the running task and every giver.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace farm {

/// {"giver", "task", "reward", "givers": [{"name", "carType", "task", "shown", "marker",
/// "blocked", "blockLeft"}]}; "giver" and "task" are null while no task runs; blockLeft is the
/// game seconds until a used giver is back (0 while its task runs or once it is back). Null
/// outside the Free regime's game scene.
nlohmann::json FreeRideStateJson();
/// In the free ride: "won" once a task was brought to its end, "lost" once the game was lost,
/// else "running"; nothing in the Missions regime.
std::optional<std::string> FreeRideOutcomeName();

}  // namespace farm
