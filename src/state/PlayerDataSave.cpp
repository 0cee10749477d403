// Saving and loading of the player state: the preference entries and the save file.

#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneObject.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

constexpr const char* kGoldKey = "GoldCurrent";

// Copies loose objects of one kind into the record and the kept placements, dropping dead entries.
void CaptureLoose(std::vector<Ref<SceneObject>>& objects,
                  std::optional<std::vector<Vector3Serializer>>& positions,
                  std::optional<std::vector<QuaternionSerializer>>& rotations,
                  std::vector<Vector3Serializer>& keptPositions,
                  std::vector<QuaternionSerializer>& keptRotations) {
    std::erase_if(objects, [](const Ref<SceneObject>& o) { return !o || o->IsDestroying(); });
    if (objects.empty()) return;
    positions.emplace();
    rotations.emplace();
    for (const Ref<SceneObject>& o : objects) {
        const Vector3Serializer p(o->transform()->position());
        const QuaternionSerializer r(o->transform()->rotation());
        positions->push_back(p);
        rotations->push_back(r);
        keptPositions.push_back(p);
        keptRotations.push_back(r);
    }
}

SceneObject* Place(SceneObject* tmpl, const Vector3Serializer& p, const QuaternionSerializer& r) {
    return tmpl ? Instantiate(tmpl, p.ToVector3(), r.ToQuaternion()) : nullptr;
}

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
    playerLevel = data.playerLevel;
    highestLevel = data.highestLevel;
    steeringType = data.steeringType;
    tutorialCompleted = data.tutorialCompleted;
    tutorialCompletedTimber = data.tutorialCompletedLogging;
    tutorialCompletedTow = data.tutorialCompletedTow;
    menuSteeringChoose = data.menuSteeringChoose;
    playerCars = *data.cars;
    currentCar = data.currentCar;
    playerTrailers = *data.trailers;
    fieldInfos = data.fields;

    const bool freeGame = InFreeGameScene();
    FarmWorldHooks& hooks = worldHooks();
    if (freeGame && hooks.restoreDairy) hooks.restoreDairy(data);
    if (PlayerCar* car = GetCurrentCar()) {
        SetFuel(car->tankVolume);
        SetDurability(car->durability);
    }
    if (freeGame && hooks.vehicleViews) RestoreLooseObjects(data);
}

void PlayerData::RestoreLooseObjects(const GameData& data) {
    FarmWorldHooks& hooks = worldHooks();
    if (data.carPositions && data.carRotations) {
        std::vector<Transform*> views = hooks.vehicleViews();
        const size_t n =
            std::min({playerCars.size(), views.size(), data.carPositions->size(), data.carRotations->size()});
        for (size_t i = 0; i < n; ++i)
            if (views[i])
                views[i]->SetPositionAndRotation((*data.carPositions)[i].ToVector3(),
                                                 (*data.carRotations)[i].ToQuaternion());
    }
    auto restore = [](const auto& positions, const auto& rotations, const std::function<SceneObject*()>& tmpl,
                      std::vector<Ref<SceneObject>>& into, const std::function<void(SceneObject&)>& after) {
        if (!positions || !tmpl) return;
        const size_t n = rotations ? std::min(positions->size(), rotations->size()) : 0;
        for (size_t i = 0; i < n; ++i) {
            SceneObject* copy = Place(tmpl(), (*positions)[i], (*rotations)[i]);
            if (!copy) continue;
            into.emplace_back(copy);
            if (after) after(*copy);
        }
    };
    restore(data.hayPositions, data.hayRotations, hooks.hayTemplate, hay, {});
    restore(data.cutGrassPositions, data.cutGrassRotations, hooks.cutGrassTemplate, cutGrass,
            hooks.placeCutGrass);
    restore(data.feedPositions, data.feedRotations, hooks.feedTemplate, feed, {});
}

GameData PlayerData::BuildGameData() {
    GameData data;
    data.playerLevel = playerLevel;
    data.highestLevel = highestLevel;
    data.steeringType = steeringType;
    data.tutorialCompleted = tutorialCompleted;
    data.tutorialCompletedLogging = tutorialCompletedTimber;
    data.tutorialCompletedTow = tutorialCompletedTow;
    data.menuSteeringChoose = menuSteeringChoose;

    FarmWorldHooks& hooks = worldHooks();
    if (hooks.captureDairy) hooks.captureDairy(data);
    if (hooks.writeFieldStates) hooks.writeFieldStates();
    data.fields = fieldInfos;
    if (PlayerCar* car = GetCurrentCar()) {
        car->tankVolume = _fuel;
        car->durability = _durability;
    }
    data.cars = playerCars;
    data.trailers = playerTrailers;

    carPositions.assign(playerCars.size(), {});
    carRotations.assign(playerCars.size(), {});
    hayPositions.clear(), hayRotations.clear(), cutGrassPositions.clear();
    cutGrassRotations.clear(), feedPositions.clear(), feedRotations.clear();
    std::vector<Transform*> views = hooks.vehicleViews ? hooks.vehicleViews() : std::vector<Transform*>{};
    data.carPositions.emplace(views.size());
    data.carRotations.emplace(views.size());
    for (size_t i = 0; i < playerCars.size() && i < views.size(); ++i) {
        if (!views[i]) continue;
        const Vector3Serializer p(views[i]->position());
        const QuaternionSerializer r(views[i]->rotation());
        (*data.carPositions)[i] = carPositions[i] = p;
        (*data.carRotations)[i] = carRotations[i] = r;
    }
    CaptureLoose(hay, data.hayPositions, data.hayRotations, hayPositions, hayRotations);
    CaptureLoose(cutGrass, data.cutGrassPositions, data.cutGrassRotations, cutGrassPositions,
                 cutGrassRotations);
    CaptureLoose(feed, data.feedPositions, data.feedRotations, feedPositions, feedRotations);
    return data;
}

void PlayerData::SaveToBinaryFile() {
    if (_holdFileWrites) {
        Log::Warning("Save file not written: the one on disk could not be opened when the game loaded");
        return;
    }
    const GameData data = BuildGameData();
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
