#pragma once
// The map fog, as JSON for the runner's --dump-state.

#include <nlohmann/json.hpp>

namespace farm {

/// {"explored": share of cells ever cleared, "clear": share clear now}, or null without a fog.
nlohmann::json FogJson();

}  // namespace farm
