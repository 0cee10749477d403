#pragma once
// The bundled game, headless, for a benchmark: its components, layers and configuration, and a
// data folder of its own that is removed, with the player's process state, at the end.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/Engine.h"
#include "state/GameTypes.h"

namespace bench {

class BenchGame {
public:
    /// `name` keeps the data folders of concurrent benchmark programs apart.
    explicit BenchGame(std::string_view name);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    farm::Engine& engine() { return *engine_; }

    /// The menu scene, then the game scene in `regime`, run for `seconds` to settle.
    void Play(farm::GameRegime regime, double seconds);

private:
    std::filesystem::path dir_;
    std::optional<farm::Engine> engine_;
};

}  // namespace bench
