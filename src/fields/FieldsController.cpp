/*
 * Ties the driven vehicle, the instruments and the fields together. Zone reports and vehicle
 * changes decide which instrument can be coupled and whether the button shows; a press then runs
 * Couple or Uncouple, which announce the result through events. Two references must not be
 * confused: _hitched stays with the tractor across vehicle changes, while currentInstrument
 * follows whatever is driven now. Grain calls write to the driven vehicle's record and then
 * refresh the label and the full-tank message. Awake has to fill the field and instrument lists
 * before the rest works on them, and saving copies the live cells into PlayerData's records.
 */
#include "fields/FieldsController.h"

#include <cmath>
#include <limits>

#include "feedback/PopupInfo.h"
#include "fields/Field.h"
#include "fields/FieldCell.h"
#include "fields/TrailerZoneChecker.h"
#include "fields/TraktorInstrument.h"
#include "platform/core/Find.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/Session.h"
#include "state/PlayerCar.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

constexpr float kSameWay = 0.8f;  // dot product of the two forward directions
// Seconds the driven body stays kinematic after coupling, so the new joint can settle against
// something that does not move.
constexpr double kDriverBodyHold = 0.5;
constexpr double kFullMessageHold = 10;
constexpr const char* kAntiSpaceCollider = "AnitSpaceCollider";
constexpr const char* kCellLayer = "FieldCells";
constexpr const char* kInstrumentLayer = "Instruments";

// Null when the instrument has no such child or the child has no box collider; Couple and Uncouple
// then skip the switch.
BoxCollider* AntiSpaceColliderOf(TraktorInstrument& instrument) {
    Transform* child = instrument.transform()->Find(kAntiSpaceCollider);
    return child ? child->sceneObject()->GetComponent<BoxCollider>() : nullptr;
}

// The percentage on that panel of the HUD.
Text* FirstLabelUnder(std::string_view panel) {
    // Each step of the lookup may come back null, and the result is then null too; ShowTankLevel
    // checks for a missing label before it writes.
    Session* session = Session::Current();
    SceneObject* gui = session ? session->hudWidget("Canvas", panel) : nullptr;
    Transform* holder = gui ? gui->transform()->Find("ContainerPercentage") : nullptr;
    return holder ? holder->sceneObject()->GetComponentInChildren<Text>(true) : nullptr;
}

Rigidbody* DrivenBody() {
    Session* session = Session::Current();
    Transform* driven = session ? session->vehicleTransform() : nullptr;
    return driven ? driven->sceneObject()->GetComponent<Rigidbody>() : nullptr;
}

}  // namespace

void FieldsController::Describe(Fields<FieldsController>& f) {
    f("plugUnplugInstrument", &FieldsController::plugUnplugInstrument);
    f("instrumentTransforms", &FieldsController::instrumentTransforms)("type", &FieldsController::type);
    f("terrain", &FieldsController::terrain);
    f.Action("UnplugOrPlugInstrument", &FieldsController::UnplugOrPlugInstrument);
    f.Action("AddHarvestedUnits", &FieldsController::AddHarvestedUnits);
}

bool FieldsController::CheckSceneData(std::string& field, std::string& reason) const {
    if (!instrumentTransforms.empty()) return true;
    field = "instrumentTransforms";
    reason = "lists no instrument; the couple button needs at least one";
    return false;
}

// ---- creation and first frame ------------------------------------------------------------------

void FieldsController::MakeInstruments() {
    _instruments.clear();
    // A null entry is kept for a missing transform so that both lists share their indexes:
    // ClosestInstrument finds an index in instrumentTransforms and reads _instruments with it.
    for (const Ref<Transform>& t : instrumentTransforms)
        _instruments.emplace_back(t ? t->sceneObject()->GetComponent<TraktorInstrument>() : nullptr);
    _instrumentsMade = true;
}

void FieldsController::FindCapacityLabels() {
    harvesterCapacity = FirstLabelUnder("HarvesterGUI");
    fertilizerCapacity = FirstLabelUnder("FertilizerGUI");
    seededCapacity = FirstLabelUnder("SeederGUI");
}

void FieldsController::Awake() {
    // Cells only ever react to instruments: every other collider passing over them would cost a
    // contact test per cell and step for nothing.
    const int cellLayer = Layers::NameToLayer(kCellLayer), toolLayer = Layers::NameToLayer(kInstrumentLayer);
    // A negative index means the cell layer does not exist, and then there is nothing to set.
    // Otherwise the one pair left colliding is cells with instruments.
    if (cellLayer >= 0)
        for (int layer = 0; layer < Layers::kCount; ++layer)
            Physics::IgnoreLayerCollision(cellLayer, layer, layer != toolLayer);
    _traktorNearTrailer = false;
    farmFields.clear();
    for (Field* field : FindObjectsOfType<Field>(true)) farmFields.emplace_back(field);
    MakeInstruments();
    if (!terrain) terrain = Terrain::activeTerrain();
    if (Button* button = plugUnplugInstrument.Get())
        button->onClick.AddListener(this, &FieldsController::UnplugOrPlugInstrument);
    FindCapacityLabels();
    _messageFullHarvesterBlocker = false;

    // The save part belongs to this component, so the plug is taken out again in OnDestroy.
    _savePlug = SaveParts::Plug(SaveSlot::Fields, _savePart, RestoredIn::EveryScene);
    // PlayerData keeps this callback and may outlive the controller, so it captures a Ref and
    // checks it on each call instead of capturing a plain pointer. Without a controller or a first
    // field the pile is left alone.
    if (PlayerData* pd = PlayerData::instance)
        pd->looseObjectsPart.placeCutGrass = [self = Ref<FieldsController>(this)](SceneObject& pile) {
            FieldsController* controller = self.Get();
            Field* first =
                controller && !controller->farmFields.empty() ? controller->farmFields[0].Get() : nullptr;
            if (first) first->AdoptCutGrass(pile);
        };
}

void FieldsController::OnDestroy() {
    _savePlug.Unplug();
}

void FieldsController::Start() {
    // Second try, for a terrain that was not yet active when Awake ran.
    if (!terrain) terrain = Terrain::activeTerrain();
    Session* session = Session::Current();
    Transform* driven = session ? session->vehicleTransform() : nullptr;
    if (driven)
        for (TraktorInstrument* carried :
             driven->sceneObject()->GetComponentsInChildren<TraktorInstrument>(true))
            if (carried->type == TraktorInstrumentType::Harvester) {
                // A harvester brings its header along, so the instrument in use is known without
                // any coupling.
                ChangeInstrument(TraktorInstrumentType::Harvester);
                // A count of 0 adds no grain and sends no event; it is the way this class asks for
                // a fresh percentage.
                Harvested(Agriculture::Wheat, 0);
                break;
            }
    untilDestroyed += TrailerPluged.Add([this] { Harvested(Agriculture::Wheat, 0); }, this);
    if (session) untilDestroyed += session->VehicleChanged.Add([this] { OnCarChanged(); }, this);
}

// The joint outlives a change of vehicle: back in the tractor its instrument is in use again.
void FieldsController::OnCarChanged() {
    Session* session = Session::Current();
    PlayerCar* car = session ? session->record() : nullptr;
    // The zone report was about the previous vehicle's hitch. It is dropped so the button cannot
    // offer an instrument the new vehicle is nowhere near; a zone has to report again.
    _nearInstrument.Reset();
    if (car && car->type == CarType::Harvester) {
        // The harvester is tested first, so its header is in use even while an instrument still
        // hangs on the tractor's hitch.
        ChangeInstrument(TraktorInstrumentType::Harvester);
    } else if (TraktorInstrument* hitched = TractorDriven() ? _hitched.Get() : nullptr) {
        currentInstrument = hitched;
        type = hitched->type;
        // The session is told again on return to the tractor, although the joint itself was never
        // undone.
        if (session) session->CoupleInstrument(type);
    } else {
        // The type field keeps its last value here, so InstrumentInUse, which looks at
        // currentInstrument, is the one to ask whether anything is in use.
        currentInstrument.Reset();
    }
    RefreshCoupleButton();
    Harvested(Agriculture::Wheat, 0);
}

TraktorInstrument* FieldsController::HitchedInstrument() const {
    return _hitched.Get();
}

std::optional<TraktorInstrumentType> FieldsController::InstrumentInUse() const {
    const TraktorInstrument* inUse = currentInstrument.Get();
    return inUse ? std::optional(inUse->type) : std::nullopt;
}

// ---- instruments -------------------------------------------------------------------------------

void FieldsController::ChangeInstrument(TraktorInstrumentType instrumentType) {
    // Lets callers come before Awake; Awake builds the list afresh anyway.
    if (!_instrumentsMade) MakeInstruments();
    type = instrumentType;
    // Becomes empty when the scene lists no instrument of that type, although the type has already
    // changed.
    currentInstrument = GetInstrumentOfTypeQuietly(instrumentType);
}

TraktorInstrument* FieldsController::GetInstrumentOfTypeQuietly(TraktorInstrumentType instrumentType) const {
    for (const Ref<TraktorInstrument>& ref : _instruments)
        if (TraktorInstrument* instrument = ref.Get(); instrument && instrument->type == instrumentType)
            return instrument;
    return nullptr;
}

TraktorInstrument* FieldsController::GetInstrumentOfType(TraktorInstrumentType instrumentType) const {
    Log::Debug(std::string(EnumName(instrumentType)));
    return GetInstrumentOfTypeQuietly(instrumentType);
}

// Measures from the driven vehicle, or from the world origin when nothing is driven. With
// distances 12, 7 and 7 it returns the second instrument.
TraktorInstrument* FieldsController::ClosestInstrument() const {
    Session* session = Session::Current();
    Transform* driven = session ? session->vehicleTransform() : nullptr;
    if (_instruments.empty()) return nullptr;
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    const Vector3 from = driven ? driven->position() : Vector3(0);
    for (size_t k = 0; k < instrumentTransforms.size(); ++k) {
        Transform* t = instrumentTransforms[k].Get();
        if (!t) continue;
        const float d = glm::distance(from, t->position());
        if (d < bestDistance) {  // equal distances: the earlier entry stays
            bestDistance = d;
            best = k;
        }
    }
    // The index comes from the other list, so it is checked against this one before use.
    return best < _instruments.size() ? _instruments[best].Get() : nullptr;
}

// Leaving a zone clears the near instrument only if that same instrument is stored. If the hitch
// enters B's zone and then leaves A's, the late report about A does not wipe out B.
void FieldsController::SetTraktorNearTrailer(bool value, TraktorInstrument* instrument) {
    _traktorNearTrailer = value;
    if (!instrument) instrument = ClosestInstrument();
    if (value)
        _nearInstrument = instrument;
    else if (_nearInstrument.Get() == instrument)
        _nearInstrument.Reset();  // another zone it is still in says so on its next step
    RefreshCoupleButton();
}

bool FieldsController::TractorDriven() const {
    Session* session = Session::Current();
    Transform* driven = session ? session->vehicleTransform() : nullptr;
    // The tractor is recognised by a child object of this name, not by the type in its record.
    return driven && driven->Find(TrailerZoneChecker::VEHICLE_NAME);
}

TraktorInstrument* FieldsController::CouplableInstrument() const {
    TraktorInstrument* near = _nearInstrument.Get();
    Session* session = Session::Current();
    Transform* driven = session ? session->vehicleTransform() : nullptr;
    // Only a towed instrument couples: the harvester's header has no joint and rides its machine.
    if (!near || !driven || !TractorDriven() || !near->GetComponent<ConfigurableJoint>()) return nullptr;
    // The dot product of the two unit vectors is the cosine of the angle between them: 30 degrees
    // apart gives 0.87 and passes, 45 degrees gives 0.71 and fails. An instrument facing the other
    // way gives -1.
    return glm::dot(driven->forward(), near->transform()->forward()) > kSameWay ? near : nullptr;
}

void FieldsController::ShowCoupleButton(bool shown) {
    Button* button = plugUnplugInstrument.Get();
    // Acts on a change only, as refreshes come often and mostly leave the button as it was.
    if (button && button->sceneObject()->activeSelf() != shown) button->sceneObject()->SetActive(shown);
}

// The button is the tractor's: up while it has an instrument on its hitch, or while its hitch
// stands in a towed instrument's zone facing that instrument's way.
void FieldsController::RefreshCoupleButton() {
    if (!TractorDriven()) {
        ShowCoupleButton(false);
        return;
    }
    // A hitched instrument needs no zone or direction test, so it can be let go in whatever
    // position it stands.
    ShowCoupleButton(_hitched || CouplableInstrument());
}

// The pointer leads into PlayerData's vector, so use it at once and do not keep it: a load may
// replace the list. The index is checked on each call for the same reason.
PlayerTrailer* FieldsController::CurrentTrailer() const {
    PlayerData* pd = PlayerData::instance;
    if (!pd || _currentTrailer < 0 || size_t(_currentTrailer) >= pd->playerTrailers.size()) return nullptr;
    return &pd->playerTrailers[size_t(_currentTrailer)];
}

int FieldsController::CurrentTrailerCapacity() const {
    const PlayerTrailer* t = CurrentTrailer();
    return t ? t->Capacity() : 0;
}
void FieldsController::SetCurrentTrailerCapacity(int value) {
    // Without a current trailer the write is dropped, just as the matching getter answers 0.
    if (PlayerTrailer* t = CurrentTrailer()) t->SetCapacity(value);
}
int FieldsController::CurrentTrailerMaxCapacity() const {
    const PlayerTrailer* t = CurrentTrailer();
    return t ? t->MaxCapacity() : 0;
}
void FieldsController::SetCurrentTrailerMaxCapacity(int value) {
    if (PlayerTrailer* t = CurrentTrailer()) t->SetMaxCapacity(value);
}

// ---- coupling ----------------------------------------------------------------------------------

void FieldsController::UnplugOrPlugInstrument() {
    if (!TractorDriven()) return;
    // The hitch is looked at first, so a press beside a second instrument releases the one already
    // coupled instead of taking another.
    if (TraktorInstrument* coupled = _hitched.Get()) {
        Uncouple(*coupled);
        return;
    }
    if (TraktorInstrument* near = CouplableInstrument()) Couple(*near);
}

void FieldsController::Uncouple(TraktorInstrument& instrument) {
    if (BoxCollider* anti = AntiSpaceColliderOf(instrument)) anti->SetEnabled(true);
    if (ConfigurableJoint* joint = instrument.GetComponent<ConfigurableJoint>()) {
        // The joint lets go of the tractor first; then the instrument's body turns kinematic, so
        // it stays where it was left instead of being moved by forces.
        joint->connectedBody.Reset();
        joint->autoConfigureConnectedAnchor = false;
        if (Rigidbody* body = instrument.GetComponent<Rigidbody>()) body->isKinematic = true;
        // Instruments with this text in their object name are also set down by one up vector.
        if (instrument.sceneObject()->name().find("UF1801") != std::string::npos)
            instrument.transform()->SetPosition(instrument.transform()->position() - math::kUp);
    }
    currentInstrument.Reset();
    _hitched.Reset();
    if (Session* session = Session::Current()) session->UncoupleInstrument(instrument.type);
    _currentTrailer = -1;
    // Hidden outright, because _nearInstrument may still hold this instrument and a refresh could
    // bring the button straight back. The next zone report or vehicle change decides anew.
    ShowCoupleButton(false);
    TrailerUnpluged.Invoke();
}

void FieldsController::Couple(TraktorInstrument& instrument) {
    Session* session = Session::Current();
    Transform* driven = session ? session->vehicleTransform() : nullptr;
    currentInstrument = &instrument;
    _hitched = &instrument;
    // The rotation has to come before the shift below, since turning the instrument also moves the
    // joint's anchor in the world.
    if (driven) instrument.transform()->SetRotation(driven->rotation());
    ConfigurableJoint* joint = instrument.GetComponent<ConfigurableJoint>();
    Rigidbody* drivenBody = DrivenBody();
    if (joint && drivenBody) {
        joint->connectedBody = drivenBody;
        // Held still while the joint takes hold; ReleaseDriverBody gives it back to physics after
        // the hold time.
        drivenBody->isKinematic = true;
        joint->connectedAnchor = instrument.jointConnectedAnchorSettings;
        // The drawbar is put on the hitch before the joint takes hold: a joint that starts far from
        // its rest pose yanks both bodies and can throw them.
        const Vector3 hitch = drivenBody->transform()->TransformPoint(joint->connectedAnchor);
        // Moves the instrument by the gap between hitch and anchor. With the hitch at (10, 1, 5)
        // and the anchor at (9, 1, 7), it shifts by (1, 0, -2) and the two points meet.
        instrument.transform()->SetPosition(instrument.transform()->position() + hitch -
                                            joint->worldAnchor());
        if (Rigidbody* body = instrument.GetComponent<Rigidbody>()) {
            // The instrument starts with the driven body's velocity and no spin, so the joint has
            // no speed difference to make up.
            body->isKinematic = false;
            body->SetVelocity(drivenBody->velocity());
            body->SetAngularVelocity(Vector3(0));
        }
        StartRoutine(ReleaseDriverBody(), "ReleaseDriverBody");
    }
    Log::Debug(std::string(EnumName(instrument.type)));
    type = instrument.type;
    // Cleared before the search, so an instrument type without a trailer record leaves no trailer
    // selected instead of the previous one. The first record of the type wins.
    _currentTrailer = -1;
    if (PlayerData* pd = PlayerData::instance)
        for (size_t k = 0; k < pd->playerTrailers.size(); ++k)
            if (pd->playerTrailers[k].type == instrument.type) {
                _currentTrailer = int(k);
                break;
            }
    if (session) session->CoupleInstrument(type);
    if (BoxCollider* anti = AntiSpaceColliderOf(instrument)) anti->SetEnabled(false);
    // Sent last, so listeners find the type, the trailer index and the session already up to date.
    TrailerPluged.Invoke();
}

Routine FieldsController::ReleaseDriverBody() {
    co_await Wait::Seconds(kDriverBodyHold);
    if (Rigidbody* body = DrivenBody()) body->isKinematic = false;
}

// ---- grain -------------------------------------------------------------------------------------

void FieldsController::Harvested(Agriculture, int count) {
    // The crop is ignored. The event goes out for a real gain only, and before the record is
    // looked up.
    if (count > 0) FieldChangedByVehicle.Invoke(type);
    Session* session = Session::Current();
    PlayerCar* car = session ? session->record() : nullptr;
    if (!car) return;
    car->SetCapacity(car->Capacity() + count);
    if (car->MaxCapacity() != 0) {
        ShowTankLevel(*car);
    } else {
        Log::Warning("CurrentTrailerMaxCapacity равна нулю.");
        // A maximum of 0 would make the percentage a division by zero. The record is given 1000
        // instead, and the label waits for the next refresh.
        car->SetMaxCapacity(1000);
    }
    TellIfHarvesterFull(*car);
}

void FieldsController::TellIfHarvesterFull(const PlayerCar& car) {
    TraktorInstrument* inUse = currentInstrument.Get();
    // The tank counts as full only when both numbers are equal, and only while a harvester
    // instrument is in use.
    if (inUse && car.Capacity() == car.MaxCapacity() && !_messageFullHarvesterBlocker &&
        inUse->type == TraktorInstrumentType::Harvester) {
        // Set before the routine starts, so more grain calls on a full tank cannot open a second
        // popup during the hold.
        _messageFullHarvesterBlocker = true;
        StartRoutine(HoldFullHarvesterMessage(), "HoldFullHarvesterMessage");
    }
}

Routine FieldsController::HoldFullHarvesterMessage() {
    if (PopupInfo* popup = Session::Controller<PopupInfo>()) popup->Show(std::string(POPUP_FULL_HARVESTER));
    co_await Wait::Seconds(kFullMessageHold);
    // From here a tank that is still full is reported again by the next grain call.
    _messageFullHarvesterBlocker = false;
}

// The cut fills the tank through here: the label keeps the percentage every other refresh shows
// (not "300 / 1000" between two "30%"), the machine's work animation plays, a full tank is told.
void FieldsController::AddHarvestedUnits() {
    Session* session = Session::Current();
    PlayerCar* car = session ? session->record() : nullptr;
    if (!car) return;
    const int before = car->Capacity();
    car->SetCapacity(before + kUnitsPerPile);
    // The capacity is read back after the write, so a tank that took nothing sends no event.
    if (car->Capacity() > before) FieldChangedByVehicle.Invoke(type);
    ShowTankLevel(*car);
    TellIfHarvesterFull(*car);
}

void FieldsController::ShowTankLevel(const PlayerCar& car) {
    if (car.MaxCapacity() == 0) return;
    // Single precision, halves to the even neighbour (the default rounding mode).
    const float percent = float(car.Capacity()) / float(car.MaxCapacity()) * 100.0f;
    // 125 of 1000 is 12.5 and shows "12%", while 375 of 1000 is 37.5 and shows "38%".
    if (Text* label = harvesterCapacity.Get())
        label->text = std::to_string(int(std::nearbyint(percent))) + "%";
}

int FieldsController::CargoValue(int capacity, int maxCapacity) {
    // A full load earns a flat 500; anything less earns 0.17 a unit, rounded down, so 999 of 1000
    // gives 169. The test for more than 0 keeps an empty container with a maximum of 0 from
    // passing as full.
    if (capacity > 0 && capacity == maxCapacity) return 500;
    return int(std::floor(float(capacity) * 0.17f));
}

int FieldsController::CountCargoValue(const PlayerTrailer* containerTrailer) const {
    return containerTrailer ? CargoValue(containerTrailer->Capacity(), containerTrailer->MaxCapacity()) : 0;
}

// ---- fields ------------------------------------------------------------------------------------

void FieldsController::SetAllCellsTo(FieldState fieldState, Agriculture agriculture) {
    // Only the first field in the list is changed; the others keep their cells.
    Field* first = farmFields.empty() ? nullptr : farmFields[0].Get();
    if (!first) return;
    for (int i = 0; i < first->countX(); ++i)
        for (int j = 0; j < first->countZ(); ++j) {
            FieldCell* cell = first->CellAt(i, j);
            if (!cell) continue;
            // The seed is put in place before the state changes. For other crops the cell keeps
            // the seed it had.
            if (agriculture == Agriculture::Wheat) cell->plantedSeed = cell->wheatGrass;
            cell->ChangeStateTo(fieldState);
        }
}

void FieldsController::SetFieldRequirement(TraktorInstrumentType instrumentType) {
    if (Field* first = farmFields.empty() ? nullptr : farmFields[0].Get())
        first->fieldRequiresInstrument = instrumentType;
}

bool FieldsController::FieldsAreSaved() {
    // Level 1 saves in every regime, and the Free regime saves on every level.
    return PlayerData::missionLevel == 1 || PlayerData::GetGameRegime() == GameRegime::Free;
}

std::vector<FieldInformation> FieldsController::CaptureFieldRecords() const {
    std::vector<FieldInformation> records;
    records.reserve(farmFields.size());
    const PlayerData* pd = PlayerData::instance;
    for (const Ref<Field>& ref : farmFields) {
        const Field* field = ref.Get();
        if (!field) continue;
        if (!field->started()) {
            // A save before the field's first frame keeps what the player state has for it.
            if (pd && pd->fieldInfos)
                for (const FieldInformation& kept : *pd->fieldInfos)
                    if (kept.fieldName == field->name()) {
                        records.push_back(kept);
                        break;
                    }
            // A field that has not started and has no kept record is left out of the list.
            continue;
        }
        // Works on a copy, so the field's own record stays untouched. Only state and growth are
        // taken from the live cells; where a cell is missing, the copied values stand.
        FieldInformation record = field->fieldInfo;
        const size_t rows = record.cells.Rows(), columns = record.cells.Columns();
        for (size_t i = 0; i < rows; ++i)
            for (size_t j = 0; j < columns; ++j)
                if (const FieldCell* cell = field->CellAt(int(i), int(j))) {
                    record.cells(i, j).state = cell->cellInfo.state;
                    record.cells(i, j).cellScaleY = cell->Growth();
                }
        records.push_back(std::move(record));
    }
    return records;
}

void FieldsController::SaveFields() {
    if (!FieldsAreSaved()) return;
    PlayerData* pd = PlayerData::instance;
    if (!pd) return;
    // Must run before the player state's list is replaced, because fields that have not started
    // take their records from the old list.
    std::vector<FieldInformation> records = CaptureFieldRecords();
    // The live fields' own records follow the save too, as the saved list and the fields share them.
    for (const Ref<Field>& ref : farmFields)
        if (Field* field = ref.Get())
            for (const FieldInformation& r : records)
                if (r.fieldName == field->fieldInfo.fieldName) {
                    // Only the grid is copied back, from the first record with the same name.
                    field->fieldInfo.cells = r.cells;
                    break;
                }
    // Moved last, since the loop above still reads these records.
    pd->fieldInfos = std::move(records);
}

}  // namespace farm
