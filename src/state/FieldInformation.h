/*
 * Holds what is remembered of a field between runs, as plain values that compare by content. A
 * FieldInformation owns its grid of FieldCellInformation, and GameData carries a list of such
 * fields. Each record is described twice: for the editor's scene data through Describe, and for
 * the save file through DescribeNrbf.
 */
#pragma once
// Saved field records: a field's counters and its grid of cells.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/nrbf/NrbfArray.h"
#include "platform/nrbf/NrbfFwd.h"

namespace farm {

// Declared only, since Describe merely takes a reference to it; users of the records need not
// include the editor's side.
template <class Owner>
class Fields;

enum class FieldState : std::int32_t { PlantGrow = 0, ReadyToCutting = 1, ReadyToTukMake = 2, none = 3 };
enum class Agriculture : std::int32_t { Wheat = 0 };

// The unnamed parameter picks the overload by type. Each pair holds its name as a plain character
// pointer, so names of different lengths still fit one array.
constexpr auto EnumNames(FieldState) {
    return std::array{std::pair{FieldState::PlantGrow, "PlantGrow"},
                      std::pair{FieldState::ReadyToCutting, "ReadyToCutting"},
                      std::pair{FieldState::ReadyToTukMake, "ReadyToTukMake"},
                      std::pair{FieldState::none, "none"}};
}
constexpr auto EnumNames(Agriculture) {
    return std::array{std::pair{Agriculture::Wheat, "Wheat"}};
}

void DescribeNrbf(nrbf::EnumMap<FieldState>& m);
void DescribeNrbf(nrbf::EnumMap<Agriculture>& m);

struct FieldCellInformation {
    FieldState state = FieldState::PlantGrow;
    Agriculture agriculture = Agriculture::Wheat;
    float cellScaleY = 0;
    // Compares cellScaleY exactly, with no tolerance.
    bool operator==(const FieldCellInformation&) const = default;
    /// Editor values (scene data); defined with the fields.
    static void Describe(Fields<FieldCellInformation>& f);

    static void DescribeNrbf(nrbf::ClassMap<FieldCellInformation>& m);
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

    static void DescribeNrbf(nrbf::ClassMap<FieldInformation>& m);
};

}  // namespace farm
