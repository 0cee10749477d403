#pragma once
// The bundled game scene, started as the main menu starts it, in a fresh data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "RegisterComponents.h"
#include "TestSandbox.h"
#include "game/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"
#include "services/TolvaAdsManager.h"
#include "session/CarView.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm::test {

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        Log::SetLevel(LogLevel::Debug);  // the game's trace lines are checked too
        RegisterComponents();
        Layers::LoadFile(engine.assetDir() + "/scenes/layers.json", nullptr);
        Application::LoadConfig(engine.assetDir() + "/config/app.json", nullptr);
    }

    void StartGame(GameRegime regime) {
        ASSERT_TRUE(engine.LoadSceneNow("menu"));
        PlayerData::SetGameRegime(regime);
        ASSERT_TRUE(engine.LoadSceneNow("game"));
        gm = GameManager::instance;
        ASSERT_NE(gm, nullptr);
        engine.Step(1.0 / 60);  // the first frame
    }

    /// Starts that mission level; returns its mission controller, or nullptr without one.
    TaskController* StartMission(int level) {
        PlayerData::missionLevel = level;
        StartGame(GameRegime::Missions);
        return gm ? gm->taskController.Get() : nullptr;
    }

    /// Lets go of the driving axes a test held, so the next test starts with its hands off.
    void TearDown() override {
        Input::SetVirtualAxis("Vertical", 0);
        Input::SetVirtualAxis("Horizontal", 0);
    }

    /// Steps `n` frames, running `each` before every one (a driver's hands on the axes).
    void Frames(int n, const std::function<void()>& each = {}) {
        for (int k = 0; k < n; ++k) {
            if (each) each();
            engine.Step(1.0 / 60);
        }
    }

    // Skips empty references and returns null when no car has that type.
    CarView* Car(CarType type) const {
        for (const Ref<CarView>& c : gm->cars)
            if (c && c->type == type) return c.Get();
        return nullptr;
    }

    // Declared before the engine, so the data folder is there first and outlives it; dir refers
    // into it.
    TestSandbox sandbox;
    const std::filesystem::path& dir = sandbox.dataDir();
    Engine engine;
    LogCapture log;
    GameManager* gm = nullptr;
};

}  // namespace farm::test
