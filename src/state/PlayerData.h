#pragma once
// The player's lasting state: gold, levels, regime, steering, tutorial flags, the driven
// vehicle's fuel and durability, the vehicle and trailer records, the upgrade price tables.
// One instance survives every scene load; most values are process-wide. Saving and loading
// (preference entries and the save file) are its operations too.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "state/DairyRecordPart.h"
#include "state/GameData.h"
#include "state/PlayerSaveParts.h"
#include "state/SaveParts.h"

namespace farm {

class PlayerData : public Component {
public:
    static constexpr std::string_view kTypeName = "PlayerData";

    // ---- process-wide values ----
    static inline PlayerData* instance = nullptr;
    static inline int playerLevel = 0;
    static inline int missionLevel = 0;
    static inline int highestLevel = 0;
    static inline int steeringType = 0;
    static inline int tutorialCompleted = 0;
    static inline int tutorialCompletedTimber = 0;
    static inline int tutorialCompletedTow = 0;
    static inline int menuSteeringChoose = 0;
    static inline int currentCar = 0;
    static inline float MaxFuel = 0;
    static inline float MaxDurability = 0;
    static inline Event<> GoldChanged;
    static inline Event<> FuelChanged;
    static inline Event<> DurabilityChanged;
    static inline Event<> TutorialComplitedEvent;
    /// Raised when a save of the file fails after the last one succeeded (the player is told).
    static inline Event<> SaveFailedOnScreen;
    static const std::map<int, int> EngineUpgrade;
    static const std::map<int, int> BreaksUpgrade;
    static const std::map<int, int> SteerUpgrade;

    static int Gold() { return _gold; }
    /// Stores the value, then raises GoldChanged, whatever the value (no bounds).
    static void SetGold(int value);
    static float Fuel() { return _fuel; }
    static void SetFuel(float value);
    static float Durability() { return _durability; }
    static void SetDurability(float value);
    static GameRegime GetGameRegime() { return _gameRegime; }
    static void SetGameRegime(GameRegime regime) { _gameRegime = regime; }

    // ---- per-instance values ----
    nrbf::Array<PlayerCar> playerCars;
    nrbf::Array<PlayerTrailer> playerTrailers;
    std::optional<std::vector<FieldInformation>> fieldInfos;
    bool goToUpgradeMenuFlag = false;
    std::string savePath = "/playerDatav0_2.dat";

    // Placements kept by the last save; the loose objects of the game scene (weak: entries of
    // objects that are gone are dropped, never saved).
    nrbf::Array<Vector3Serializer> carPositions;
    nrbf::Array<QuaternionSerializer> carRotations;
    std::vector<Ref<SceneObject>> hay, cutGrass, feed;
    std::vector<Vector3Serializer> hayPositions, cutGrassPositions, feedPositions;
    std::vector<QuaternionSerializer> hayRotations, cutGrassRotations, feedRotations;
    /// Saves and restores the three lists; the game controller gives it the templates.
    LooseObjectsPart looseObjectsPart{*this};

    // ---- operations ----
    PlayerCar* GetCarOfType(CarType type);
    /// The record of that kind of instrument or trailer, or nullptr.
    PlayerTrailer* GetTrailerOfType(TraktorInstrumentType type);
    PlayerCar* GetCurrentCar();
    void MakeTankEmpty() { SetFuel(0); }
    /// Reads the "SteeringType" entry (the argument is not used) and saves.
    void SetSteeringType(int type);
    void TutorialCompleted();
    void TutorialCompletedTimber();
    void TutorialCompletedTow();
    void LoadDefault();
    void Initialize();
    /// The records Initialize builds.
    static nrbf::Array<PlayerCar> NewGameCars();
    static nrbf::Array<PlayerTrailer> NewGameTrailers();

    void LoadData();
    void SaveData();
    void ClearData();
    /// Builds the save on this thread and leaves the disk's part (the backup, the atomic write) to
    /// the writer thread: read the file only after FlushSaves().
    void SaveToBinaryFile();
    /// Saves what the player bought (gold, vehicles, trailers, upgrade levels) in any scene and
    /// regime: outside a Free game the save file's vehicle and trailer records are rewritten and
    /// the rest of the file is kept as it is.
    void SavePurchases();
    /// Saves the levels and flags (a won level, a completed tutorial) in any scene and regime:
    /// outside a Free game only those members of the save file are rewritten.
    void SaveProgress();
    /// A new farm over the saved one: the records, the fields and the farm world start over and
    /// the gold goes back to the new game's; the levels and tutorial flags stay. Written at once.
    /// False when refused (the save could not be read at load, so nothing is overwritten).
    bool StartNewFarm();
    static constexpr int kNewGameGold = 400;
    void LoadBinaryFile();
    std::string SaveFilePath() const;
    /// The record a save writes, from every plugged save part; changes nothing.
    GameData BuildGameData() const;
    /// The last attempt to write the save file failed (or was held back), and none succeeded since.
    /// Waits for the writes under way.
    static bool SaveFailing();
    /// Waits for the save file's writes under way and reports how they went.
    static void FlushSaves();

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// Back to the values of a freshly started process (tests start each case from here).
    static void ResetProcessState();

private:
    static bool InFreeGameScene();
    void ApplyGameData(const GameData& data);
    static void CaptureProgress(GameData& data);
    static GameData RecordsOnly();
    /// Reads the save file (or starts from the records alone), applies `change`, writes it back.
    void RewriteOutsideFarm(const char* what, const std::function<void(GameData&)>& change);
    void WriteNow(const std::string& path, const GameData& data);
    void KeepPlacements(const GameData& data);
    enum class SaveRead { Ok, Unreadable, Damaged };
    SaveRead ReadSaveFile(const std::string& path, GameData& data, std::string& reason) const;
    bool RestoreFromBackup(const std::string& path, GameData& data);
    static void RemoveLeftoverTemporaries(const std::string& path);
    bool ReleaseHeldFile(const std::string& path);
    static void SaveFailed(const std::string& message);
    static void TakeWriteResults();

    PlayerRecordsPart _recordsPart{*this};
    FieldRecordsPart _fieldsPart{*this};
    DrivenVehiclePart _drivenVehiclePart{*this};
    DairyRecordPart _dairyRecordPart;
    SavePlug _recordsPlug, _fieldsPlug, _drivenVehiclePlug, _looseObjectsPlug, _dairyRecordPlug;
    bool _holdFileWrites = false;  // the file on disk could not be opened: never write over it

    static inline bool _saveFailing = false;
    static inline int _gold = 0;
    static inline float _fuel = 0;
    static inline float _durability = 0;
    static inline GameRegime _gameRegime = GameRegime::Missions;
};

void RegisterStateComponents();

}  // namespace farm
