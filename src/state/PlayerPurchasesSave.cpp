// Purchases and progress reach the save file in every scene: the full save writes the file only in
// a Free game, and every load takes the records and the levels from the file, so a vehicle or an
// upgrade bought in the menu, or a level won in a mission, would otherwise be lost at the next
// load while its gold stays spent or earned.

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/nrbf/NrbfWriter.h"
#include "state/PlayerData.h"

namespace farm {

void PlayerData::SavePurchases() {
    SaveData();
    if (InFreeGameScene()) return;  // the full save above has written the file
    RewriteOutsideFarm("Purchases", [this](GameData& data) {
        data.cars = playerCars;
        data.trailers = playerTrailers;
        data.currentCar = currentCar;
    });
}

void PlayerData::SaveProgress() {
    SaveData();
    if (InFreeGameScene()) return;
    // Only the levels and flags: a mission's loads and fuel are not the farm's.
    RewriteOutsideFarm("Progress", [](GameData& data) { CaptureProgress(data); });
}

void PlayerData::CaptureProgress(GameData& data) {
    data.playerLevel = playerLevel;
    data.highestLevel = highestLevel;
    data.steeringType = steeringType;
    data.tutorialCompleted = tutorialCompleted;
    data.tutorialCompletedLogging = tutorialCompletedTimber;
    data.tutorialCompletedTow = tutorialCompletedTow;
    data.menuSteeringChoose = menuSteeringChoose;
}

// No farm saved yet: the levels and the new game's records, no placements and no fields, so the
// first free ride starts its farm as the scene lays it out. This scene's own world (a mission's
// loads, its fields) stays out; a purchase writes its records over these.
GameData PlayerData::RecordsOnly() {
    GameData data;
    CaptureProgress(data);
    data.cars = NewGameCars();
    data.trailers = NewGameTrailers();
    data.fields = std::vector<FieldInformation>{};
    return data;
}

void PlayerData::RewriteOutsideFarm(const char* what, const std::function<void(GameData&)>& change) {
    if (_holdFileWrites) {
        Log::Warning(std::string(what) +
                     " not written: the save file could not be opened when the game loaded");
        return;
    }
    FlushSaves();  // read and rewrite the file as the last save left it
    const std::string path = SaveFilePath();
    GameData data;
    std::string reason;
    if (!files::Exists(path)) {
        data = RecordsOnly();
    } else if (ReadSaveFile(path, data, reason) != SaveRead::Ok) {
        Log::Warning(std::string(what) + " not written: the save file could not be read: " + reason);
        return;
    }
    change(data);
    WriteNow(path, data);
}

// The previous file becomes the backup, as the writer thread does for the full save.
void PlayerData::WriteNow(const std::string& path, const GameData& data) {
    const std::vector<std::uint8_t> bytes = nrbf::Writer().Write(data);
    std::string previous, error;
    if (files::Exists(path) && files::ReadAll(path, previous))
        files::WriteAtomically(path + ".bak", previous);
    if (!files::WriteAtomically(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error))
        SaveFailed("Save file not written: " + error);
}

}  // namespace farm

namespace farm {

bool PlayerData::StartNewFarm() {
    if (_holdFileWrites) {
        Log::Warning("New farm not started: the save file could not be opened when the game loaded");
        return false;
    }
    FlushSaves();
    Initialize();  // the new game's records, no fields
    carPositions.clear(), carRotations.clear();
    hay.clear(), cutGrass.clear(), feed.clear();
    _dairyRecordPart.Restore(GameData{});
    _gold = kNewGameGold;
    Preferences::DeleteKey("saveExist");
    Preferences::DeleteKey("firstRun");  // the new farm's fields grow as a first farm's do
    SaveData();
    WriteNow(SaveFilePath(), RecordsOnly());  // the levels and flags stay as they are
    return true;
}

}  // namespace farm
