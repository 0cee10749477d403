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
#include "state/SaveWriter.h"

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
    FlushSaves();  // the file as the last save left it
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
    RemoveLeftoverTemporaries(path);
    GameData data;
    std::string reason;
    const bool exists = files::Exists(path);
    const SaveRead read = exists ? ReadSaveFile(path, data, reason) : SaveRead::Damaged;
    bool loaded = exists && read == SaveRead::Ok;
    if (exists && read == SaveRead::Unreadable) {
        // It may be sound and only out of reach for now: leave it, and don't write over it.
        _holdFileWrites = true;
        Log::Error("Save file " + path + " can't be opened (" + reason +
                   "); it is left as it is and this run will not write over it");
    } else if (exists && read == SaveRead::Damaged) {
        const std::string aside = files::MoveAside(path);
        Log::Error("Save file " + path + " can't be read (" + reason + "); " +
                   (aside.empty() ? "it could not be moved aside" : "kept as " + aside));
    }
    // A missing main save is as good as a damaged one: the backup holds the player's progress.
    if (!loaded && !_holdFileWrites) loaded = RestoreFromBackup(path, data);
    if (!loaded) {
        Initialize();
        if (InFreeGameScene()) SaveToBinaryFile();  // a Free game always has a file from its first load on
        return;
    }
    ApplyGameData(data);
}

bool PlayerData::RestoreFromBackup(const std::string& path, GameData& data) {
    const std::string backup = path + ".bak";
    if (!files::Exists(backup)) return false;
    std::string reason;
    if (ReadSaveFile(backup, data, reason) != SaveRead::Ok) {
        Log::Error("Save backup " + backup + " can't be read (" + reason + ")");
        return false;
    }
    Log::Warning("Save restored from the backup " + backup);
    // Written back at once: without a main save the next start and the next save's backup would
    // both forget it. A damaged main save that could not be moved aside is not written over.
    if (files::Exists(path)) return true;
    std::string bytes, error;
    if (!files::ReadAll(backup, bytes, &error) || !files::WriteAtomically(path, bytes, &error))
        Log::Error("Save file not written: " + error);
    return true;
}

// A write cut off by a crash leaves its temporary behind; the file it was to replace is intact.
void PlayerData::RemoveLeftoverTemporaries(const std::string& path) {
    for (const std::string& temp : {path + ".tmp", path + ".bak.tmp"})
        if (files::IsPlainFile(temp) && files::Remove(temp)) Log::Info("Removed the unfinished save " + temp);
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
    const std::string path = SaveFilePath();
    if (_holdFileWrites && !ReleaseHeldFile(path)) {
        SaveFailed("Save file not written: the one on disk could not be opened when the game loaded");
        return;
    }
    const GameData data = BuildGameData();
    KeepPlacements(data);
    fieldInfos = data.fields;  // the next start of a field reads the records this save wrote
    // The disk's part (the backup, the atomic write) runs off the frame; its outcome is told at
    // the next frame, or when anything next needs the file.
    SaveWriter::Instance().Submit(path, nrbf::Writer().Write(data));
}

void PlayerData::FlushSaves() {
    SaveWriter::Instance().Flush();
    TakeWriteResults();
}

void PlayerData::TakeWriteResults() {
    for (const SaveWriter::Result& result : SaveWriter::Instance().TakeResults()) {
        if (!result.backupError.empty()) Log::Error("Save backup not written: " + result.backupError);
        if (!result.written)
            SaveFailed("Save file not written: " + result.error);
        else
            _saveFailing = false;
    }
}

bool PlayerData::SaveFailing() {
    FlushSaves();
    return _saveFailing;
}

void PlayerData::Update() {
    if (SaveWriter::Instance().HasResults()) TakeWriteResults();
}

void PlayerData::OnApplicationQuit() {
    FlushSaves();
}

// The save that could not be opened at the start is tried again at every save point. Once it
// opens it is kept aside, never written over: this run did not load it.
bool PlayerData::ReleaseHeldFile(const std::string& path) {
    std::string bytes;
    if (files::Exists(path) && !files::ReadAll(path, bytes)) return false;
    if (files::Exists(path)) {
        const std::string aside = files::MoveAside(path, "unloaded");
        if (aside.empty()) return false;
        Log::Warning("Save file " + path + " opens again; this run did not load it, so it is kept as " +
                     aside);
    }
    _holdFileWrites = false;
    return true;
}

void PlayerData::SaveFailed(const std::string& message) {
    Log::Error(message);
    if (!_saveFailing) SaveFailedOnScreen.Invoke();  // once, until a save succeeds again
    _saveFailing = true;
}

}  // namespace farm
