/*
 * Tells the NRBF reader and writer under which class, enum and member names the field records are
 * stored. The strings are separate from the C++ identifiers: renaming a member here leaves the
 * format alone, while changing a string changes it.
 */
#include "state/FieldInformation.h"

#include "platform/nrbf/NrbfClassMap.h"

namespace farm {

void DescribeNrbf(nrbf::EnumMap<FieldState>& m) {
    // The value passed only selects the EnumNames overload; which enumerator it holds makes no
    // difference.
    m.Enum("FieldState", EnumNames(FieldState{}));
}
void DescribeNrbf(nrbf::EnumMap<Agriculture>& m) {
    m.Enum("Agriculture", EnumNames(Agriculture{}));
}

void FieldCellInformation::DescribeNrbf(nrbf::ClassMap<FieldCellInformation>& m) {
    using F = FieldCellInformation;
    m.Class("FieldCellInformation");
    m("state", &F::state)("agriculture", &F::agriculture)("cellScaleY", &F::cellScaleY);
}

void FieldInformation::DescribeNrbf(nrbf::ClassMap<FieldInformation>& m) {
    using F = FieldInformation;
    m.Class("FieldInformation");
    m("fieldName", &F::fieldName)("type", &F::type)("cells", &F::cells)("bought", &F::bought);
    m("cutCells", &F::cutCells)("grownCells", &F::grownCells)("harvestedCells", &F::harvestedCells);
    m("tuks", &F::tuks)("CellsForTukemaker", &F::CellsForTukemaker);
    m("HarvestedByTukemaker", &F::HarvestedByTukemaker)("cellStep", &F::cellStep);
}

}  // namespace farm
