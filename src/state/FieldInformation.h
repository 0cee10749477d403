#pragma once
// Saved field records: a field's counters and its grid of cells.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/nrbf/NrbfArray.h"
#include "platform/nrbf/NrbfClassMap.h"

namespace farm {

template <class Owner>
class Fields;

enum class FieldState : std::int32_t { PlantGrow = 0, ReadyToCutting = 1, ReadyToTukMake = 2, none = 3 };
enum class Agriculture : std::int32_t { Wheat = 0 };

constexpr auto EnumNames(FieldState) {
    return std::array{std::pair{FieldState::PlantGrow, "PlantGrow"},
                      std::pair{FieldState::ReadyToCutting, "ReadyToCutting"},
                      std::pair{FieldState::ReadyToTukMake, "ReadyToTukMake"},
                      std::pair{FieldState::none, "none"}};
}
constexpr auto EnumNames(Agriculture) {
    return std::array{std::pair{Agriculture::Wheat, "Wheat"}};
}

inline void DescribeNrbf(nrbf::EnumMap<FieldState>& m) {
    m.Enum("FieldState", EnumNames(FieldState{}));
}
inline void DescribeNrbf(nrbf::EnumMap<Agriculture>& m) {
    m.Enum("Agriculture", EnumNames(Agriculture{}));
}

struct FieldCellInformation {
    FieldState state = FieldState::PlantGrow;
    Agriculture agriculture = Agriculture::Wheat;
    float cellScaleY = 0;
    bool operator==(const FieldCellInformation&) const = default;
    /// Editor values (scene data); defined with the fields.
    static void Describe(Fields<FieldCellInformation>& f);

    static void DescribeNrbf(nrbf::ClassMap<FieldCellInformation>& m) {
        using F = FieldCellInformation;
        m.Class("FieldCellInformation");
        m("state", &F::state)("agriculture", &F::agriculture)("cellScaleY", &F::cellScaleY);
    }
};

struct FieldInformation {
    std::string fieldName;
    Agriculture type = Agriculture::Wheat;
    nrbf::Array2D<FieldCellInformation> cells;
    bool bought = false;
    std::int32_t cutCells = 0;
    std::int32_t grownCells = 0;
    std::int32_t harvestedCells = 0;
    std::int32_t tuks = 0;
    std::int32_t CellsForTukemaker = 0;
    std::int32_t HarvestedByTukemaker = 0;
    float cellStep = 2;
    bool operator==(const FieldInformation&) const = default;
    /// Editor values (scene data): everything but the grid, which the field builds.
    static void Describe(Fields<FieldInformation>& f);

    static void DescribeNrbf(nrbf::ClassMap<FieldInformation>& m) {
        using F = FieldInformation;
        m.Class("FieldInformation");
        m("fieldName", &F::fieldName)("type", &F::type)("cells", &F::cells)("bought", &F::bought);
        m("cutCells", &F::cutCells)("grownCells", &F::grownCells)("harvestedCells", &F::harvestedCells);
        m("tuks", &F::tuks)("CellsForTukemaker", &F::CellsForTukemaker);
        m("HarvestedByTukemaker", &F::HarvestedByTukemaker)("cellStep", &F::cellStep);
    }
};

}  // namespace farm
