#pragma once
// A fresh process for the player state: engine, quiet log, an empty data folder, a scene named
// as asked holding a PlayerData.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestSandbox.h"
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
    StateTest() { RegisterStateComponents(); }

    /// Loads a scene of that name holding one PlayerData (plus `extra` objects as JSON).
    void EnterScene(const std::string& name, const std::string& extra = "") {
        const std::string path = (dir / (name + ".scene.json")).string();
        std::ofstream(path)
            << R"({"name": ")" << name
            << R"(", "objects": [{"name": "PlayerData", "components": [{"type": "PlayerData"}]})" << extra
            << "]}";
        ASSERT_TRUE(engine.LoadSceneNow(path));
    }

    /// The save file, once the writes under way have ended.
    std::string SavePath() const {
        PlayerData::FlushSaves();
        return dir.string() + "/playerDatav0_2.dat";
    }

    GameData ReadSave() {
        std::string bytes;
        EXPECT_TRUE(files::ReadAll(SavePath(), bytes));
        auto result = nrbf::Reader().Read<GameData>(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_TRUE(result.Ok()) << (result.Ok() ? "" : result.Error().Message());
        return result.Ok() ? std::move(result).Value() : GameData{};
    }

    TestSandbox sandbox;
    const std::filesystem::path& dir = sandbox.dataDir();
    Engine engine;
    LogCapture log;
};

}  // namespace farm::test
