#pragma once
// The one component that knows every field and every tractor instrument: couples an instrument to
// the driven tractor and uncouples it (one button does both), keeps the type of the instrument in
// use (the cells react to it), shows the harvester's grain percentage, prices a container's cargo,
// sets the first field for a mission, and copies the live cells into the saved records.

#include <optional>
#include <string_view>
#include <vector>

#include "fields/FieldsSavePart.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "state/FieldInformation.h"
#include "state/GameTypes.h"
#include "state/SaveParts.h"

namespace farm {

class Button;
class Field;
class Terrain;
class Text;
class TraktorInstrument;
struct PlayerCar;
struct PlayerTrailer;

class FieldsController final : public Component {
public:
    static constexpr std::string_view kTypeName = "FieldsController";
    static constexpr std::string_view POPUP_FULL_HARVESTER = "Your harvester is Full";

    Ref<Button> plugUnplugInstrument;
    std::vector<Ref<Transform>> instrumentTransforms;
    TraktorInstrumentType type = TraktorInstrumentType::Harvester;
    Ref<Terrain> terrain;
    Ref<TraktorInstrument> currentInstrument;
    std::vector<Ref<Field>> farmFields;
    Ref<Text> harvesterCapacity, fertilizerCapacity, seededCapacity;

    Event<> TrailerPluged;
    Event<> TrailerUnpluged;
    Event<TraktorInstrumentType> FieldChangedByVehicle;

    static void Describe(Fields<FieldsController>& f);
    /// An empty instrument list is a scene error.
    bool CheckSceneData(std::string& field, std::string& reason) const;

    bool TraktorNearTrailer() const { return _traktorNearTrailer; }
    /// Stores the value and re-evaluates the couple button. `instrument` is the one whose zone
    /// holds the hitch (true) or has let it go (false); none stands for the closest one.
    void SetTraktorNearTrailer(bool value, TraktorInstrument* instrument = nullptr);
    /// The instrument on the tractor's hitch, kept while another vehicle is driven.
    TraktorInstrument* HitchedInstrument() const;
    /// The type of the instrument the driven vehicle works with now (the tractor's coupled one,
    /// the harvester's header); none when it has none.
    std::optional<TraktorInstrumentType> InstrumentInUse() const;
    PlayerTrailer* CurrentTrailer() const;
    int CurrentTrailerCapacity() const;
    void SetCurrentTrailerCapacity(int value);
    int CurrentTrailerMaxCapacity() const;
    void SetCurrentTrailerMaxCapacity(int value);

    void UnplugOrPlugInstrument();
    void ChangeInstrument(TraktorInstrumentType instrumentType);
    TraktorInstrument* GetInstrumentOfType(TraktorInstrumentType instrumentType) const;
    /// Adds `count` units of grain to the driven vehicle and refreshes the percentage.
    void Harvested(Agriculture crop, int count);
    /// 100 units more (none past the maximum), shown as the percentage.
    void AddHarvestedUnits();
    static constexpr int kUnitsPerPile = 100;
    /// The sale price of a container's cargo, from the container's trailer record (none: 0).
    int CountCargoValue(const PlayerTrailer* containerTrailer) const;
    /// The sale price of a load of `capacity` out of `maxCapacity`.
    static int CargoValue(int capacity, int maxCapacity);
    void SetAllCellsTo(FieldState fieldState, Agriculture agriculture);
    void SetFieldRequirement(TraktorInstrumentType instrumentType);
    /// Rebuilds PlayerData's field records from the live cells (level 1 and the Free regime only).
    void SaveFields();
    /// The records SaveFields would write, built without touching anything.
    std::vector<FieldInformation> CaptureFieldRecords() const;
    /// Whether the fields of this game are saved at all.
    static bool FieldsAreSaved();
    TraktorInstrument* ClosestInstrument() const;
    /// The first instrument of that type, without the log line.
    TraktorInstrument* GetInstrumentOfTypeQuietly(TraktorInstrumentType instrumentType) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeInstruments();
    void FindCapacityLabels();
    void RefreshCoupleButton();
    void ShowCoupleButton(bool shown);
    /// The instrument a press would couple: the one whose zone holds the driven tractor's hitch,
    /// a towed one with a joint, facing the tractor's way; none otherwise.
    TraktorInstrument* CouplableInstrument() const;
    bool TractorDriven() const;
    void Uncouple(TraktorInstrument& instrument);
    void Couple(TraktorInstrument& instrument);
    void OnCarChanged();
    Routine ReleaseDriverBody();
    Routine HoldFullHarvesterMessage();
    /// The full-harvester popup, at most once while the message is on hold.
    void TellIfHarvesterFull(const PlayerCar& car);
    void ShowTankLevel(const PlayerCar& car);

    bool _traktorNearTrailer = false;
    bool _messageFullHarvesterBlocker = false;
    bool _instrumentsMade = false;
    std::vector<Ref<TraktorInstrument>> _instruments;
    Ref<TraktorInstrument> _hitched;         // on the tractor's hitch, whoever is driven
    Ref<TraktorInstrument> _nearInstrument;  // the one whose zone holds the hitch
    FieldsSavePart _savePart{*this};
    SavePlug _savePlug;
    int _currentTrailer = -1;  // index into PlayerData's trailer records, which a load may replace
};

}  // namespace farm
