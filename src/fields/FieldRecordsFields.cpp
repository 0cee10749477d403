// The saved field records as editor values: a field's record is set in the scene, its grid is not.
#include "platform/core/Fields.h"
#include "state/FieldInformation.h"

namespace farm {

void FieldCellInformation::Describe(Fields<FieldCellInformation>& f) {
    using F = FieldCellInformation;
    f("state", &F::state)("agriculture", &F::agriculture)("cellScaleY", &F::cellScaleY);
}

void FieldInformation::Describe(Fields<FieldInformation>& f) {
    using F = FieldInformation;
    f("fieldName", &F::fieldName)("type", &F::type)("bought", &F::bought)("cutCells", &F::cutCells);
    f("grownCells", &F::grownCells)("harvestedCells", &F::harvestedCells)("tuks", &F::tuks);
    f("CellsForTukemaker", &F::CellsForTukemaker)("HarvestedByTukemaker", &F::HarvestedByTukemaker);
    f("cellStep", &F::cellStep);
}

}  // namespace farm
