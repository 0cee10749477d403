#pragma once
// The bundled game scene, started as the main menu starts it, in a fresh data folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "RegisterComponents.h"
#include "game/CarView.h"
#include "game/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "services/TolvaAdsManager.h"
#include "state/PlayerData.h"

namespace farm::test {

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        Log::SetConsoleEnabled(false);
        Log::SetLevel(LogLevel::Debug);  // the game's trace lines are checked too
        RegisterComponents();
        Layers::LoadFile(engine.assetDir() + "/scenes/layers.json", nullptr);
        Application::LoadConfig(engine.assetDir() + "/config/app.json", nullptr);
        PlayerData::ResetProcessState();
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        Preferences::Reload();
    }
    ~GameSceneTest() override {
        PlayerData::ResetProcessState();
        Application::SetPersistentDataPath({});
        Preferences::Reload();
        std::filesystem::remove_all(dir);
        Log::SetLevel(LogLevel::Info);
        Log::SetConsoleEnabled(true);
    }

    void StartGame(GameRegime regime) {
        ASSERT_TRUE(engine.LoadSceneNow("menu"));
        PlayerData::SetGameRegime(regime);
        ASSERT_TRUE(engine.LoadSceneNow("game"));
        gm = GameManager::instance;
        ASSERT_NE(gm, nullptr);
        engine.Step(1.0 / 60);  // the first frame
    }

    CarView* Car(CarType type) const {
        for (const Ref<CarView>& c : gm->cars)
            if (c && c->type == type) return c.Get();
        return nullptr;
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm_game_test_" + std::to_string(::getpid()));
    Engine engine;
    LogCapture log;
    GameManager* gm = nullptr;
};

}  // namespace farm::test
