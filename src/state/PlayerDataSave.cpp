// Saving and loading of the player state: the preference entries and the save file.

#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneObject.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

constexpr const char* kGoldKey = "GoldCurrent";

}  // namespace

std::string PlayerData::SaveFilePath() const {
    return Application::persistentDataPath() + savePath;
}

bool PlayerData::InFreeGameScene() {
    Engine* engine = Engine::Current();
    return engine && engine->activeScene().name() == "game" && _gameRegime == GameRegime::Free;
}

void PlayerData::LoadData() {
    if (!Preferences::HasKey(kGoldKey)) {
        LoadDefault();
        return;
    }
    _gold = Preferences::GetInt(kGoldKey);
    LoadBinaryFile();
}

void PlayerData::SaveData() {
    Preferences::SetInt(kGoldKey, _gold);
    Preferences::Save();
    if (InFreeGameScene()) SaveToBinaryFile();
}

void PlayerData::ClearData() {
    Preferences::DeleteAll();
    Initialize();
}

PlayerData::SaveRead PlayerData::ReadSaveFile(const std::string& path, GameData& data,
                                              std::string& reason) const {
    std::string bytes, error;
    if (!files::ReadAll(path, bytes, &error)) {
        reason = error;
        return SaveRead::Unreadable;
    }
    auto view = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    nrbf::ReadResult<GameData> read = nrbf::Reader().Read<GameData>(view);
    if (!read) {
        reason = read.Error().Message();
        return SaveRead::Damaged;
    }
    if (!read.Value().cars || !read.Value().trailers) {
        reason = "it holds no vehicle or trailer records";
        return SaveRead::Damaged;
    }
    data = std::move(read).Value();
    return SaveRead::Ok;
}

void PlayerData::LoadBinaryFile() {
    const std::string path = SaveFilePath();
    GameData data;
    bool loaded = false;
    if (files::Exists(path)) {
        std::string reason;
        const SaveRead read = ReadSaveFile(path, data, reason);
        loaded = read == SaveRead::Ok;
        if (read == SaveRead::Unreadable) {
            // It may be sound and only out of reach for now: leave it, and don't write over it.
            _holdFileWrites = true;
            Log::Error("Save file " + path + " can't be opened (" + reason +
                       "); it is left as it is and this run will not write over it");
        } else if (read == SaveRead::Damaged) {
            const std::string aside = files::MoveAside(path);
            Log::Error("Save file " + path + " can't be read (" + reason + "); " +
                       (aside.empty() ? "it could not be moved aside" : "kept as " + aside));
            std::string backupReason;
            loaded = files::Exists(path + ".bak") &&
                     ReadSaveFile(path + ".bak", data, backupReason) == SaveRead::Ok;
            if (loaded) Log::Warning("Save restored from the backup " + path + ".bak");
        }
    }
    if (!loaded) {
        Initialize();
        if (InFreeGameScene()) SaveToBinaryFile();  // a Free game always has a file from its first load on
        return;
    }
    ApplyGameData(data);
}

void PlayerData::ApplyGameData(const GameData& data) {
    SaveParts::RestoreAll(data, InFreeGameScene());
}

GameData PlayerData::BuildGameData() const {
    GameData data;
    // Without the game controller's vehicles the placements are there, and empty.
    data.carPositions.emplace();
    data.carRotations.emplace();
    SaveParts::CaptureAll(data);
    return data;
}

void PlayerData::KeepPlacements(const GameData& data) {
    carPositions.assign(playerCars.size(), {});
    carRotations.assign(playerCars.size(), {});
    for (size_t i = 0; i < playerCars.size() && i < data.carPositions->size(); ++i) {
        carPositions[i] = (*data.carPositions)[i];
        carRotations[i] = (*data.carRotations)[i];
    }
    auto keep = [](const auto& saved, auto& kept) {
        kept.clear();
        if (saved) kept.assign(saved->begin(), saved->end());
    };
    keep(data.hayPositions, hayPositions), keep(data.hayRotations, hayRotations);
    keep(data.cutGrassPositions, cutGrassPositions), keep(data.cutGrassRotations, cutGrassRotations);
    keep(data.feedPositions, feedPositions), keep(data.feedRotations, feedRotations);
    const auto gone = [](const Ref<SceneObject>& o) { return !o || o->IsDestroying(); };
    std::erase_if(hay, gone), std::erase_if(cutGrass, gone), std::erase_if(feed, gone);
}

void PlayerData::SaveToBinaryFile() {
    if (_holdFileWrites) {
        Log::Warning("Save file not written: the one on disk could not be opened when the game loaded");
        return;
    }
    const GameData data = BuildGameData();
    KeepPlacements(data);
    const std::vector<std::uint8_t> bytes = nrbf::Writer().Write(data);
    const std::string path = SaveFilePath();
    std::string previous, error;
    // The last good save stays beside the new one until the next save.
    if (files::Exists(path) && files::ReadAll(path, previous))
        files::WriteAtomically(path + ".bak", previous);
    if (!files::WriteAtomically(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error))
        Log::Error("Save file not written: " + error);
}

}  // namespace farm
