#include "fields/FieldCell.h"

#include <algorithm>
#include <vector>

#include "fields/Field.h"
#include "fields/FieldsController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "session/Session.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

/// A plant this tall hides its cell's soil from every side: a field of standing wheat then
/// draws no ground under it.
constexpr float kCoversSoil = 0.1f;

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void FieldCell::Describe(Fields<FieldCell>& f) {
    f("cellInfo", &FieldCell::cellInfo)("fieldRef", &FieldCell::fieldRef)("wheatGrass",
                                                                          &FieldCell::wheatGrass);
    f("cutGrass", &FieldCell::cutGrass)("plantedSeed", &FieldCell::plantedSeed);
    f("growingLook", &FieldCell::growingLook)("ripeLook", &FieldCell::ripeLook)("stubble",
                                                                                &FieldCell::stubble);
    f("soil", &FieldCell::soil);
}

float FieldCell::Growth() const {
    SceneObject* plant = wheatGrass.Get();
    return plant ? plant->transform()->localScale().y : 0.0f;
}

void FieldCell::SetGrowth(float scaleY) {
    SceneObject* plant = wheatGrass.Get();
    if (!plant) return;
    const Vector3 wanted{1, scaleY, 1};
    // Unchanged scales are not written: a write marks the plant moved for the whole frame.
    if (plant->transform()->localScale() != wanted) plant->transform()->SetLocalScale(wanted);
    // The soil is looked up only when that changes: the growth pass sets every cell.
    const bool covered = plant->activeSelf() && scaleY >= kCoversSoil;
    if (covered == _soilCovered) return;
    _soilCovered = covered;
    Show(soil, !covered);
}

void FieldCell::ShowRipe(bool ripe) {
    Show(ripeLook, ripe);
    Show(growingLook, !ripe);
    if (ripe) Show(stubble, false);
}

void FieldCell::ChangeStateTo(FieldState state) {
    cellInfo.state = state;
    if (state == FieldState::ReadyToCutting) {
        Show(wheatGrass, true);
        SetGrowth(1);
        ShowRipe(true);
    } else if (state == FieldState::PlantGrow) {
        Show(wheatGrass, true);
        ShowRipe(false);
    } else if (state == FieldState::none && Growth() <= 0) {
        Show(stubble, true);  // nothing left to do and no plant standing: a field already cut
    }
}

void FieldCell::ChooseSeed(Agriculture seedType) {
    if (seedType == Agriculture::Wheat) plantedSeed = wheatGrass;
}

void FieldCell::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(TAG_INSTRUMENT)) return;
    FieldsController* controller = Session::Controller<FieldsController>();
    Field* field = fieldRef.Get();
    if (!controller || !field) return;
    if (controller->type == TraktorInstrumentType::Harvester && cellInfo.state == FieldState::ReadyToCutting)
        Cut(*field);
    else if (controller->type == TraktorInstrumentType::TukMaker &&
             cellInfo.state == FieldState::ReadyToTukMake)
        Gather(*field);
}

void FieldCell::Cut(Field& field) {
    SetGrowth(0);
    Show(stubble, true);
    // Flattened, the plant's look would lie as a square over the stubble; it shows again as it regrows.
    Show(ripeLook, false);
    Show(growingLook, false);
    field.SetCutCells(field.CutCells() + 1);
    if (PlayerData::GetGameRegime() == GameRegime::Free)
        ChangeStateTo(FieldState::PlantGrow);  // it regrows
    else
        cellInfo.state = FieldState::none;  // it stays cut
}

void FieldCell::Gather(Field& field) {
    cellInfo.state = FieldState::none;
    field.SetHarvestedCells(field.HarvestedCells() + 1);
    SceneObject* pile = sceneObject();
    // Only this pile leaves the saved list: the others still lie on the field.
    if (PlayerData* pd = PlayerData::instance)
        std::erase_if(pd->cutGrass, [pile](const Ref<SceneObject>& o) { return !o || o.Get() == pile; });
    Destroy(pile);
}

}  // namespace farm
