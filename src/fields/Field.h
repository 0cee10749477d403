#pragma once
// A farm field: a rectangle of the terrain split into a grid of cells that grow wheat, are cut by
// the harvester (every tenth cut drops a cut-grass pile) and whose piles the baler gathers (every
// fifth drops a hay bale). The field object's box collider is a trigger that defines the grid.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiEvent.h"
#include "state/FieldInformation.h"
#include "state/GameTypes.h"

namespace farm {

class BoxCollider;
class FieldCell;
class SpriteRenderer;
class SpriteAsset;
class Terrain;

class Field final : public Component {
public:
    static constexpr std::string_view kTypeName = "Field";
    static constexpr std::string_view PLAYER_TAG = "Player";

    FieldInformation fieldInfo;
    TraktorInstrumentType fieldRequiresInstrument = TraktorInstrumentType::Harvester;
    Ref<SceneObject> cellPrefab;
    Ref<SceneObject> tukPrefab;
    std::shared_ptr<SpriteAsset> plowSprite, seedSprite, wetSprite, fertilizeSprite, rawSprite,
        harviestSprite;
    /// Raised after each cut-grass pile the harvester drops: the scene binds what the cut yields
    /// (the grain in the harvester's tank) to it.
    UiEvent<> onCutGrassDropped;
    /// The marker's two boards: wheat standing, and the field cut (the baler's turn). Optional.
    Ref<SceneObject> ripeMarker, harvestedMarker;

    static void Describe(Fields<Field>& f);
    /// Scene data a grid can't be built from: a step of 0 or less, no box collider.
    bool CheckSceneData(std::string& field, std::string& reason) const;

    // ---- the grid ----
    int countX() const { return _countX; }
    int countZ() const { return _countZ; }
    int fieldCellsLength() const { return _fieldCellsLength; }
    /// The grid has been built or restored (the field has run its first frame).
    bool started() const { return _started; }
    /// Cell (i, j), or nullptr outside the grid or once destroyed.
    FieldCell* CellAt(int i, int j) const;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<BoxCollider> boxCollider;
    int playerLayer = -1;

    // ---- counters, over fieldInfo ----
    int GrownCells() const { return fieldInfo.grownCells; }
    void SetGrownCells(int value);
    int CutCells() const { return fieldInfo.cutCells; }
    /// Piles every 10th cut and two at a full pass; counts the harvest once a pass, at 80 %.
    void SetCutCells(int value);
    int HarvestedCells() const { return fieldInfo.HarvestedByTukemaker; }
    /// A bale at every 5th gathered pile.
    void SetHarvestedCells(int value);
    int Tuks() const { return fieldInfo.tuks; }
    void SetTuks(int value) { fieldInfo.tuks = value; }
    int CellsForTukemaker() const { return fieldInfo.CellsForTukemaker; }
    void SetCellsForTukemaker(int value) { fieldInfo.CellsForTukemaker = value; }

    void MakeCellForTukMaker();
    void MakeTuk();
    void CalculateCurrentState();
    /// Puts a cut-grass pile (a copy of a cell) into this field, on the terrain.
    void AdoptCutGrass(SceneObject& pile);

    /// One growth pass over every cell (the routine runs it every 2 seconds).
    void GrowOnce();
    /// The growth step of the current regime and "firstRun" entry.
    static float GrowthStep();

    /// Where (x, z) of a world point lies on the terrain: its world height there, or the point's
    /// own height without a terrain.
    static float GroundHeight(const Vector3& worldPoint);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    struct Geometry {
        Vector3 corner{0};
        float step = 0;
    };
    Geometry GridGeometry();
    FieldCell* PlaceCell(const Geometry& g, int i, int j);
    void BuildUpField();
    void SetUpField(const FieldInformation& saved);
    void MakeGrids();
    void SetInitialState();
    void ShowHarvestedMarker(bool harvested);
    bool GrowsHere() const;
    Routine GrowPlant();
    void PlayFieldClip(Collider& other);
    SceneObject* DropAt(SceneObject* prefab, const Vector3& point, std::string name);
    static void ShowAsPile(FieldCell& pile);

    int _countX = 0, _countZ = 0, _fieldCellsLength = 0;
    bool _started = false;
    std::vector<Ref<FieldCell>> _fieldCells;  // [i * countZ + j]
};

}  // namespace farm
