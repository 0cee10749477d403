#pragma once
// Covering a field as a careful driver does: straight passes the width of the working tool along
// the field's long side, back and forth (boustrophedon), with the turns on the headland beyond
// its ends. Passes closer together than the vehicle can turn get a loop turn (out, round and
// back in); wider ones a plain U-turn.

#include "autopilot/DrivePath.h"

namespace farm::autopilot {

/// A rectangle on the ground.
struct CoverageArea {
    Vector2 center{0, 0};
    Vector2 axis{0, 1};  // along the passes
    float length = 10;   // along `axis`, metres
    float width = 10;    // across it, metres
};

struct CoverageSettings {
    float workWidth = 4;   // metres the tool covers
    float overlap = 0.4f;  // metres each pass shares with the one before
    float turnRadius = 6;  // metres, no tighter than the vehicle can turn
    float runOut = 2;      // metres driven past each end of the field
    float leadIn = 8;      // straight metres before the first pass, to line up
};

/// Appends the passes over `area` to `path` (which the caller finishes), starting at the
/// corner nearest `from`; returns the number of passes.
int PlanCoverage(const CoverageArea& area, const CoverageSettings& settings, Vector2 from, DrivePath& path);

/// Where PlanCoverage starts for the same arguments: the start of the lead-in, and its heading.
void CoverageEntry(const CoverageArea& area, const CoverageSettings& settings, Vector2 from, Vector2& start,
                   Vector2& heading);

}  // namespace farm::autopilot
