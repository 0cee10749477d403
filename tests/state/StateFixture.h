#pragma once
// A fresh process for the player state: engine, quiet log, an empty data folder, a scene named
// as asked holding a PlayerData.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/nrbf/NrbfReader.h"
#include "state/PlayerData.h"

namespace farm::test {

class StateTest : public ::testing::Test {
protected:
    StateTest() {
        Log::SetConsoleEnabled(false);
        RegisterStateComponents();
        PlayerData::ResetProcessState();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        Preferences::Reload();
    }
    ~StateTest() override {
        PlayerData::ResetProcessState();
        Application::SetPersistentDataPath({});
        Preferences::Reload();
        std::filesystem::remove_all(dir);
        Log::SetConsoleEnabled(true);
    }

    /// Loads a scene of that name holding one PlayerData (plus `extra` objects as JSON).
    void EnterScene(const std::string& name, const std::string& extra = "") {
        const std::string path = (dir / (name + ".scene.json")).string();
        std::ofstream(path)
            << R"({"name": ")" << name
            << R"(", "objects": [{"name": "PlayerData", "components": [{"type": "PlayerData"}]})" << extra
            << "]}";
        ASSERT_TRUE(engine.LoadSceneNow(path));
    }

    std::string SavePath() const { return dir.string() + "/playerDatav0_2.dat"; }

    GameData ReadSave() {
        std::string bytes;
        EXPECT_TRUE(files::ReadAll(SavePath(), bytes));
        auto result = nrbf::Reader().Read<GameData>(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_TRUE(result.Ok()) << (result.Ok() ? "" : result.Error().Message());
        return result.Ok() ? std::move(result).Value() : GameData{};
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm_state_test_" + std::to_string(::getpid()));
    Engine engine;
    LogCapture log;
};

}  // namespace farm::test
