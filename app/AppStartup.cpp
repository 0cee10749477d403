/*
 * Loads the settings a run depends on, then starts a game by way of the menu scene. PrepareEngine
 * comes before StartFromMenu, and both report a failure as false with the reason in the error
 * string.
 */
#include "AppStartup.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Preferences.h"
#include "state/PlayerData.h"

namespace farm {

bool PrepareEngine(Engine& engine, const std::string& dataDir, std::string& error) {
    if (!Application::LoadConfig(engine.assetDir() + "/config/app.json", &error)) return false;
    if (!Layers::LoadFile(engine.assetDir() + "/scenes/layers.json", &error)) return false;
    if (!dataDir.empty()) Application::SetPersistentDataPath(dataDir);
    // Follows the data path, so the preferences are read from the folder just chosen.
    Preferences::Reload();
    return true;
}

bool StartFromMenu(Engine& engine, const std::string& regime, int level, std::string& error) {
    if (!engine.LoadSceneNow("menu", &error)) {
        error = "bad scene data: " + error;
        return false;
    }
    PlayerData::SetGameRegime(regime == "free" ? GameRegime::Free : GameRegime::Missions);
    PlayerData::missionLevel = level;
    // Without a player instance the regime and level are still set, just not saved.
    if (PlayerData::instance) PlayerData::instance->SaveData();
    return true;
}

}  // namespace farm
