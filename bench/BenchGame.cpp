/*
 * Starts the bundled game with console logging off and takes it down in reverse. The engine is
 * built after the components are registered and before the settings are read, since both JSON
 * files are found through its asset folder.
 */
#include "BenchGame.h"

#include <unistd.h>

#include <string>

#include "RegisterComponents.h"
#include "platform/core/Application.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "state/PlayerData.h"

namespace bench {

using namespace farm;

BenchGame::BenchGame(std::string_view name)
    : dir_(std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()))) {
    Log::SetConsoleEnabled(false);
    RegisterComponents();
    engine_.emplace();
    Layers::LoadFile(engine_->assetDir() + "/scenes/layers.json", nullptr);
    Application::LoadConfig(engine_->assetDir() + "/config/app.json", nullptr);
    Application::SetPersistentDataPath(dir_.string());
    Preferences::Reload();
}

BenchGame::~BenchGame() {
    // The engine is destroyed first, while the player state and folder it worked with still exist.
    engine_.reset();
    PlayerData::ResetProcessState();
    std::filesystem::remove_all(dir_);
}

void BenchGame::Play(GameRegime regime, double seconds) {
    engine_->LoadSceneNow("menu");
    PlayerData::SetGameRegime(regime);
    engine_->LoadSceneNow("game");
    engine_->StepSeconds(seconds);
}

}  // namespace bench
