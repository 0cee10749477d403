/*
 * Lays a grid of cells inside the field's box, grows wheat on it, and turns cutting and gathering
 * into piles, bales, mission counts and marker changes. Start restores a saved grid in the Free
 * regime or builds a new one, then sets the cell total the counters compare against. From then on
 * a routine may run GrowOnce over the cells, while the cells call SetCutCells and
 * SetHarvestedCells as instruments touch them. The live cells in _fieldCells and the records in
 * fieldInfo.cells share the same (i, j) indices.
 */
#include "fields/Field.h"

#include <algorithm>
#include <cmath>

#include "feedback/AudioManager.h"
#include "fields/FieldCell.h"
#include "fields/FieldsController.h"
#include "fields/Harvester.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderFields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/terrain/Terrain.h"
#include "services/EventCounter.h"
#include "services/TolvaAdsManager.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

constexpr const char* kFirstRunKey = "firstRun";
// Height added per pass, where 1 is ripe: 0.2 takes 5 passes, about 10 seconds, and 0.007 takes
// 143 passes, close to 5 minutes.
constexpr float kGrowthStepFast = 0.2f;
constexpr float kGrowthStepSlow = 0.007f;
constexpr double kGrowthPeriod = 2.0;  // seconds of game time between passes

TaskController* MissionController() {
    return Session::Controller<TaskController>();
}

void RequestInterstitial() {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowInterstitial();
}

/// A saved cell's values made safe to show: a scale that is no number, or outside 0..1, is not.
FieldCellInformation Sanitized(const FieldCellInformation& saved, bool& repaired) {
    FieldCellInformation cell = saved;
    // The finite test is needed on its own: NaN fails both comparisons and would slip through
    // them. NaN and infinity become 0, 1.3 becomes 1 and -0.2 becomes 0.
    if (!std::isfinite(cell.cellScaleY) || cell.cellScaleY < 0 || cell.cellScaleY > 1) {
        cell.cellScaleY = std::isfinite(cell.cellScaleY) ? std::clamp(cell.cellScaleY, 0.0f, 1.0f) : 0.0f;
        // Only ever set, never cleared, so one flag can gather the result over a whole grid.
        repaired = true;
    }
    return cell;
}

}  // namespace

void Field::Describe(Fields<Field>& f) {
    f("fieldInfo", &Field::fieldInfo)("fieldRequiresInstrument", &Field::fieldRequiresInstrument);
    f("cellPrefab", &Field::cellPrefab)("tukPrefab", &Field::tukPrefab);
    f("plowSprite", &Field::plowSprite)("seedSprite", &Field::seedSprite)("wetSprite", &Field::wetSprite);
    f("fertilizeSprite", &Field::fertilizeSprite)("rawSprite", &Field::rawSprite);
    f("harviestSprite", &Field::harviestSprite);
    f("onCutGrassDropped", &Field::onCutGrassDropped);
    f("ripeMarker", &Field::ripeMarker)("harvestedMarker", &Field::harvestedMarker);
}

bool Field::CheckSceneData(std::string& field, std::string& reason) const {
    // Written as a negation so that NaN, which fails every comparison, is refused along with 0 and
    // negative steps.
    if (!(fieldInfo.cellStep > 0)) {
        field = "fieldInfo.cellStep";
        reason = "must be greater than 0 (it is the grid step), got " + std::to_string(fieldInfo.cellStep);
        return false;
    }
    if (!GetComponent<BoxCollider>()) {
        field = "boxCollider";
        reason = "a field needs a BoxCollider on its object: its box defines the grid";
        return false;
    }
    return true;
}

FieldCell* Field::CellAt(int i, int j) const {
    // Both counts are 0 until the grid is made, so an early call gets nullptr and does not index
    // the empty vector.
    if (i < 0 || j < 0 || i >= _countX || j >= _countZ) return nullptr;
    // Cells with the same i lie next to each other: with _countZ = 20, cell (2, 3) is at 2 * 20 +
    // 3 = 43. PlaceCell writes with the same formula, so the two must change together.
    return _fieldCells[size_t(i) * size_t(_countZ) + size_t(j)].Get();
}

// ---- start -------------------------------------------------------------------------------------

void Field::Awake() {
    playerLayer = Layers::NameToLayer(PLAYER_TAG);
}

void Field::Start() {
    // The object's name is the key to the saved record, so it has to be set before the search
    // below.
    fieldInfo.fieldName = sceneObject()->name();
    boxCollider = GetComponent<BoxCollider>();
    PlayerData* pd = PlayerData::instance;
    const FieldInformation* saved = nullptr;
    if (pd && pd->fieldInfos)
        for (const FieldInformation& info : *pd->fieldInfos)
            if (info.fieldName == fieldInfo.fieldName) {
                saved = &info;
                break;
            }
    // The saved record is copied: building the grid may add to the list it lives in.
    if (saved && PlayerData::GetGameRegime() == GameRegime::Free &&
        (saved->cells.Rows() || saved->cells.Columns()))
        SetUpField(FieldInformation(*saved));
    else
        BuildUpField();
    // Must be set before SetGrownCells, which compares its value with this total.
    _fieldCellsLength = _countX * _countZ;
    _started = true;
    // Counts every cell as grown, ripe or not, which makes grownCells the size of a full pass for
    // SetCutCells. The value equals the total here, so the full-count branch runs at each start.
    SetGrownCells(_fieldCellsLength);
    spriteRenderer = sceneObject()->GetComponentInChildren<SpriteRenderer>(true);
    // Needs spriteRenderer from the line above, since it may swap that marker's sprite.
    SetInitialState();
    SetCellsForTukemaker(CellsForTukemaker() + 1);
}

void Field::SetInitialState() {
    SpriteRenderer* marker = spriteRenderer.Get();
    if (marker && fieldInfo.cutCells > 0 && rawSprite) marker->sprite = rawSprite;
    if (fieldInfo.cutCells > 0) ShowHarvestedMarker(true);
}

// The marker tells from the road what the field asks for: cut wheat (a full pass) shows the
// bale board until a plant of the field is ripe again.
void Field::ShowHarvestedMarker(bool harvested) {
    SceneObject* ripe = ripeMarker.Get();
    SceneObject* cut = harvestedMarker.Get();
    // The cut board's own active state records what is shown, so repeated calls, such as one for
    // each plant that ripens in a pass, change nothing. With either board missing the marker is
    // left alone.
    if (!ripe || !cut || cut->activeSelf() == harvested) return;
    cut->SetActive(harvested);
    ripe->SetActive(!harvested);
}

Field::Geometry Field::GridGeometry() {
    Geometry g;
    g.step = fieldInfo.cellStep;
    BoxCollider* box = boxCollider.Get();
    if (!box || !(g.step > 0)) {
        Log::Error("Field " + sceneObject()->name() + ": no grid without a box collider and a step above 0");
        // Zero counts make the grid empty and keep the placing loops from running.
        _countX = _countZ = 0;
        return g;
    }
    // The box is measured in the field's local units; PlaceCell turns the result into world
    // points. Only whole cells fit: a side of 10 with a step of 1.5 gives floor(6.67) = 6 cells
    // and leaves 1 unit uncovered at the far edge.
    const Vector3 c = box->center, s = box->size;
    _countX = std::max(0, int(std::floor(s.x / g.step)));
    _countZ = std::max(0, int(std::floor(s.z / g.step)));
    g.corner = Vector3(c.x - s.x / 2, c.y - s.y / 2, c.z - s.z / 2);
    return g;
}

float Field::GroundHeight(const Vector3& worldPoint) {
    FieldsController* controller = Session::Controller<FieldsController>();
    Terrain* terrain = controller ? controller->terrain.Get() : nullptr;
    if (!terrain) return worldPoint.y;
    // The sampled height is relative to the terrain's base, so the terrain's own height is added
    // to get a world height.
    return terrain->GetPosition().y + terrain->SampleHeight(worldPoint);
}

FieldCell* Field::PlaceCell(const Geometry& g, int i, int j) {
    SceneObject* prefab = cellPrefab.Get();
    if (!prefab) return nullptr;
    // The cell goes to its grid node, counted from the low corner: with a step of 1.5, cell (2, 3)
    // lies 3 along x and 4.5 along z. The height is then replaced by the terrain's, so that cells
    // follow the ground.
    Vector3 world = transform()->TransformPoint(g.corner + Vector3(float(i) * g.step, 0, float(j) * g.step));
    world.y = GroundHeight(world);
    SceneObject* cell = Instantiate(prefab, world, Quaternion(1, 0, 0, 0), transform());
    if (!cell) return nullptr;
    cell->SetName("cell " + std::to_string(i) + " " + std::to_string(j));
    FieldCell* fc = cell->GetComponent<FieldCell>();
    if (!fc) {
        Log::Error("Field " + sceneObject()->name() + ": the cell template has no FieldCell");
        return nullptr;
    }
    // The cell reports cuts through this reference, and ignores instruments while it is empty.
    fc->fieldRef = this;
    _fieldCells[size_t(i) * size_t(_countZ) + size_t(j)] = fc;
    return fc;
}

void Field::MakeGrids() {
    // Relies on the counts from GridGeometry and must run before PlaceCell, which writes into
    // _fieldCells by index. A cell that can't be placed leaves an empty reference in its slot,
    // which is why readers test for null.
    fieldInfo.cells = nrbf::Array2D<FieldCellInformation>(size_t(_countX), size_t(_countZ));
    _fieldCells.assign(size_t(_countX) * size_t(_countZ), Ref<FieldCell>());
}

void Field::BuildUpField() {
    Log::Debug("BuildUpField");
    fieldInfo.fieldName = sceneObject()->name();
    const Geometry g = GridGeometry();
    MakeGrids();
    for (int i = 0; i < _countX; ++i)
        for (int j = 0; j < _countZ; ++j) {
            FieldCell* cell = PlaceCell(g, i, j);
            if (!cell) continue;
            if (SceneObject* plant = cell->wheatGrass.Get()) plant->SetActive(true);
            FieldCellInformation info;
            // A new record takes its state and crop from the cell template and starts at height 0.
            info.state = cell->cellInfo.state;
            info.agriculture = cell->cellInfo.agriculture;
            info.cellScaleY = 0;
            fieldInfo.cells(size_t(i), size_t(j)) = info;
        }
    Log::Debug(std::to_string(_countX * _countZ));
    // Done after the loop because push_back copies fieldInfo: an earlier copy would lack the cell
    // records filled in above.
    if (PlayerData* pd = PlayerData::instance) {
        if (!pd->fieldInfos) pd->fieldInfos.emplace();
        pd->fieldInfos->push_back(fieldInfo);
    }
    if (GrowsHere()) StartRoutine(GrowPlant(), "GrowPlant");
}

void Field::SetUpField(const FieldInformation& saved) {
    Log::Debug("SetUpField");
    const Geometry g = GridGeometry();
    MakeGrids();
    const size_t savedX = saved.cells.Rows(), savedZ = saved.cells.Columns();
    if (savedX != size_t(_countX) || savedZ != size_t(_countZ))
        Log::Warning("Field " + sceneObject()->name() + ": the saved grid is " + std::to_string(savedX) +
                     " x " + std::to_string(savedZ) + " cells but the field now has " +
                     std::to_string(_countX) + " x " + std::to_string(_countZ) +
                     "; the cells outside the overlap start afresh");
    bool repaired = false;
    for (int i = 0; i < _countX; ++i)
        for (int j = 0; j < _countZ; ++j) {
            FieldCell* cell = PlaceCell(g, i, j);
            if (!cell) continue;
            FieldCellInformation info;
            // Only the overlap is restored: with 10 x 8 cells saved and 12 x 8 now, the cells with
            // i = 10 and 11 take the template's values.
            if (size_t(i) < savedX && size_t(j) < savedZ) {
                info = Sanitized(saved.cells(size_t(i), size_t(j)), repaired);
            } else {
                info.state = cell->cellInfo.state;
                info.agriculture = cell->cellInfo.agriculture;
                info.cellScaleY = 0;
                if (SceneObject* plant = cell->wheatGrass.Get()) plant->SetActive(true);
            }
            fieldInfo.cells(size_t(i), size_t(j)) = info;
            // The state goes first: a ripe state sets the plant to full height, and the saved
            // height written afterwards wins. SetGrowth also needs the plant already shown to
            // judge whether it covers the soil.
            cell->ChangeStateTo(info.state);
            cell->SetGrowth(info.cellScaleY);
        }
    if (repaired)
        Log::Warning("Field " + sceneObject()->name() +
                     ": saved plant heights outside 0..1 were brought back into that range");
    if (GrowsHere()) StartRoutine(GrowPlant(), "GrowPlant");
}

// ---- counters ----------------------------------------------------------------------------------

void Field::SetGrownCells(int value) {
    fieldInfo.grownCells = value;
    if (value == _fieldCellsLength) {
        CalculateCurrentState();
        RequestInterstitial();
    }
}

void Field::SetCutCells(int value) {
    // Tests the new count, which a cut cell passes as CutCells() + 1, so the 10th, 20th and 30th
    // cuts each drop a pile.
    if (value % 10 == 0) MakeCellForTukMaker();
    fieldInfo.cutCells = value;
    // A full pass drops a pile of its own. With 200 grown cells the last cut drops two, since 200
    // also meets the test above; with 205 it drops one.
    if (value == fieldInfo.grownCells) {
        MakeCellForTukMaker();
        CalculateCurrentState();
        ShowHarvestedMarker(true);
        // Restarts the count for the next pass. The checks below use value, which still holds the
        // count just reached.
        fieldInfo.cutCells = 0;
        RequestInterstitial();
    }
    TaskController* tasks = MissionController();
    // The harvest counts once a pass, at 80 % of the cells rounded down to whole hundreds.
    const bool mostlyHarvested = value == (fieldInfo.grownCells / 100) * 80;
    // The integer division comes first: 250 grown cells give 2 * 80 = 160, and the equality is met
    // at that one cut of the pass. Below 100 cells the target is 0, for which the value > 0 test
    // raises no event.
    if (mostlyHarvested && value > 0) EventCounter::Raise();
    if (tasks && mostlyHarvested) tasks->SetHarvested(tasks->Harvested() + 1);
}

void Field::SetHarvestedCells(int value) {
    // Stored before MakeTuk runs, because MakeTuk reads this counter to decide whether the bale
    // counts for a mission.
    fieldInfo.HarvestedByTukemaker = value;
    if (value % 5 == 0) MakeTuk();
}

void Field::CalculateCurrentState() {
    // Looks at no counter: each call makes the baler the required instrument.
    fieldRequiresInstrument = TraktorInstrumentType::TukMaker;
}

// ---- piles and bales ---------------------------------------------------------------------------

SceneObject* Field::DropAt(SceneObject* prefab, const Vector3& point, std::string name) {
    if (!prefab) return nullptr;
    Vector3 world = point;
    // Keeps x and z of the output point but takes the height from the terrain, so a drop from a
    // raised outlet lies on the ground.
    world.y = GroundHeight(world);
    SceneObject* copy = Instantiate(prefab, world, Quaternion(1, 0, 0, 0), transform());
    if (copy) copy->SetName(std::move(name));
    return copy;
}

void Field::ShowAsPile(FieldCell& pile) {
    if (SceneObject* grass = pile.cutGrass.Get()) grass->SetActive(true);
    // A pile is made from the field's cell, which may stand ripe: it shows the cut grass alone.
    for (const Ref<SceneObject>& look : {pile.wheatGrass, pile.stubble, pile.soil})
        if (SceneObject* o = look.Get(); o && o->activeSelf()) o->SetActive(false);
}

void Field::MakeCellForTukMaker() {
    Harvester* harvester = Harvester::instance;
    Transform* out = harvester ? harvester->ass.Get() : nullptr;
    if (!out) {
        Log::Error("Field " + sceneObject()->name() + ": no harvester output point to drop cut grass at");
        return;
    }
    SceneObject* pile = DropAt(cellPrefab.Get(), out->position(), "cell_for_harvesting ");
    FieldCell* cell = pile ? pile->GetComponent<FieldCell>() : nullptr;
    if (!cell) return;
    cell->cellInfo.state = FieldState::ReadyToTukMake;
    cell->fieldRef = this;
    ShowAsPile(*cell);
    // FieldCell::Gather removes the pile from this list. The pile never enters _fieldCells, so
    // growth passes and CellAt do not see it.
    if (PlayerData* pd = PlayerData::instance) pd->cutGrass.emplace_back(pile);
    SetCellsForTukemaker(CellsForTukemaker() + 1);
    // Raised last, when the pile is already listed and counted. The early returns above skip it,
    // so without a pile nothing is yielded.
    onCutGrassDropped.Invoke();
}

void Field::AdoptCutGrass(SceneObject& pile) {
    // Takes over a pile that already exists: unlike MakeCellForTukMaker it adds nothing to the
    // saved list or the counter and raises no event, so the pile yields no grain a second time.
    pile.transform()->SetParent(transform(), true);
    pile.SetName("cell_for_harvesting ");
    Vector3 p = pile.transform()->position();
    p.y = GroundHeight(p);
    pile.transform()->SetPosition(p);
    FieldCell* cell = pile.GetComponent<FieldCell>();
    if (!cell) return;
    cell->ChangeStateTo(FieldState::ReadyToTukMake);
    cell->fieldRef = this;
    ShowAsPile(*cell);
}

void Field::MakeTuk() {
    TukMaker* baler = TukMaker::instance;
    Transform* out = baler ? baler->ass.Get() : nullptr;
    if (!out) {
        Log::Error("Field " + sceneObject()->name() + ": no baler output point to drop a bale at");
        return;
    }
    SceneObject* bale = DropAt(tukPrefab.Get(), out->position(), "tuk ");
    // Without a bale nothing is counted, neither in tuks nor for a mission.
    if (!bale) return;
    SetTuks(Tuks() + 1);
    if (PlayerData* pd = PlayerData::instance) pd->hay.emplace_back(bale);
    TaskController* tasks = MissionController();
    if (!tasks) return;
    // Only the 5th and the 10th pile of a field count; later bales do not.
    if (fieldInfo.HarvestedByTukemaker == 5) tasks->SetTuked(tasks->Tuked() + 1);
    if (fieldInfo.HarvestedByTukemaker == 10) tasks->SetTuked(tasks->Tuked() + 1);
}

// ---- growth ------------------------------------------------------------------------------------

bool Field::GrowsHere() const {
    // Either condition is enough: mission level 1 grows in whichever regime, and the Free regime
    // on whichever level. Otherwise no growth routine is started.
    return PlayerData::missionLevel == 1 || PlayerData::GetGameRegime() == GameRegime::Free;
}

float Field::GrowthStep() {
    if (PlayerData::GetGameRegime() == GameRegime::Missions) return kGrowthStepFast;
    // A missing entry reads as 1, so growth is quick until GrowOnce stores 0.
    return Preferences::GetInt(kFirstRunKey, 1) == 1 ? kGrowthStepFast : kGrowthStepSlow;
}

void Field::GrowOnce() {
    const float step = GrowthStep();
    bool ripened = false;
    for (const Ref<FieldCell>& ref : _fieldCells) {
        FieldCell* cell = ref.Get();
        if (!cell) continue;
        const float height = cell->Growth();
        // The height is read before this pass adds to it, so a plant that reaches 1 now turns ripe
        // on the next pass. ChangeStateTo then sets it to exactly 1, which removes any overshoot
        // such as 143 * 0.007 = 1.001.
        if (height >= 1) {
            if (cell->cellInfo.state != FieldState::ReadyToCutting) {
                cell->ChangeStateTo(FieldState::ReadyToCutting);
                ShowHarvestedMarker(false);  // wheat to cut again
            }
            ripened = true;
        } else if (cell->cellInfo.state == FieldState::PlantGrow) {
            cell->SetGrowth(height + step);
            // Read back from the plant instead of stored from the sum, because SetGrowth does
            // nothing on a cell without a plant and the record then stays 0.
            cell->cellInfo.cellScaleY = cell->Growth();
        }
    }
    // Once a plant of the farm has ripened the Free regime grows slowly, also after a restart. A
    // mission level's field is not the farm's: it leaves the free ride its first, quick growth.
    if (ripened && PlayerData::GetGameRegime() == GameRegime::Free &&
        Preferences::GetInt(kFirstRunKey, 1) != 0)
        Preferences::SetInt(kFirstRunKey, 0);
}

Routine Field::GrowPlant() {
    for (;;) {
        GrowOnce();
        // The wait hands control back between passes; without it this endless loop would never
        // return.
        co_await Wait::Seconds(kGrowthPeriod);
    }
}

// ---- the player on the field -------------------------------------------------------------------

void Field::PlayFieldClip(Collider& other) {
    // Other colliders cross the trigger too; only those on the layer looked up in Awake start the
    // clip.
    if (other.sceneObject()->layer() != playerLayer) return;
    if (AudioManager* audio = AudioManager::instance) audio->PlayBackgroundClip("farm", true);
}

void Field::OnTriggerEnter(Collider& other) {
    PlayFieldClip(other);
}

void Field::OnTriggerExit(Collider& other) {
    PlayFieldClip(other);
}

}  // namespace farm
