#pragma once
// One cell of a field's grid, or one cut-grass pile: the wheat plant on it and what the working
// instruments do to it. Its live record `cellInfo` is what play changes; the field's saved grid is
// refreshed from it only before a save.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "state/FieldInformation.h"

namespace farm {

class Field;

class FieldCell final : public Component {
public:
    static constexpr std::string_view kTypeName = "FieldCell";
    static constexpr std::string_view TAG_INSTRUMENT = "Instrument";

    FieldCellInformation cellInfo;
    Ref<Field> fieldRef;
    /// The plant: its local vertical scale is the growth, 0 to 1.
    Ref<SceneObject> wheatGrass;
    /// Shown on cut-grass piles.
    Ref<SceneObject> cutGrass;
    Ref<SceneObject> plantedSeed;
    /// Optional looks under the plant: green while it grows, gold once ripe; stubble after a cut.
    Ref<SceneObject> growingLook, ripeLook, stubble;
    /// Optional bare ground of the cell: hidden while the plant stands tall enough to cover it.
    Ref<SceneObject> soil;

    static void Describe(Fields<FieldCell>& f);

    /// Sets the live state and the look that goes with it.
    void ChangeStateTo(FieldState state);
    void ChooseSeed(Agriculture seedType);

    /// The plant's height, 0 (cut or just sown) to 1 (ripe).
    float Growth() const;
    void SetGrowth(float scaleY);

    void OnTriggerEnter(Collider& other) override;

private:
    void Cut(Field& field);
    void Gather(Field& field);
    void ShowRipe(bool ripe);

    bool _soilCovered = false;  // as the cell's template has it: its soil shown
};

}  // namespace farm
