#pragma once
// The traffic, for the runner's --dump-state.

#include <nlohmann/json.hpp>

namespace farm {

/// {"out", "cars", "people", "stopped"}: agents out of the pool, of them the cars and the
/// walkers, and how many stand still. Null without a spawner.
nlohmann::json TrafficStateJson();

}  // namespace farm
