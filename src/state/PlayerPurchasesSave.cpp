// Purchases reach the save file in every scene: the full save writes the file only in a Free
// game, and every load takes the vehicle and trailer records from the file, so a vehicle or an
// upgrade bought in the menu or in a mission would otherwise be lost at the next load while its
// gold stays spent.

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/nrbf/NrbfWriter.h"
#include "state/PlayerData.h"

namespace farm {

void PlayerData::SavePurchases() {
    SaveData();
    if (InFreeGameScene()) return;  // the full save above has written the file
    if (_holdFileWrites) {
        Log::Warning("Purchases not written: the save file could not be opened when the game loaded");
        return;
    }
    FlushSaves();  // read and rewrite the file as the last save left it
    const std::string path = SaveFilePath();
    GameData data;
    std::string reason;
    if (!files::Exists(path)) {
        data = BuildGameData();
    } else if (ReadSaveFile(path, data, reason) != SaveRead::Ok) {
        Log::Warning("Purchases not written: the save file could not be read: " + reason);
        return;
    }
    data.cars = playerCars;
    data.trailers = playerTrailers;
    data.currentCar = currentCar;
    const std::vector<std::uint8_t> bytes = nrbf::Writer().Write(data);
    std::string previous, error;
    if (files::Exists(path) && files::ReadAll(path, previous))
        files::WriteAtomically(path + ".bak", previous);
    if (!files::WriteAtomically(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error))
        Log::Error("Save file not written: " + error);
}

}  // namespace farm
