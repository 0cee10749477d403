/*
 * Moves field records between the save data and the player state, checking them on the way in.
 * Capture takes them from the controller when this game saves its fields. Restore passes the saved
 * list through Checked, stores the result in the player state and warns of names that match no
 * field in the controller's list.
 */
#include "fields/FieldsSavePart.h"

#include <algorithm>
#include <cmath>

#include "fields/Field.h"
#include "fields/FieldsController.h"
#include "platform/core/Log.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

// Returns whether anything changed, so the caller logs one warning per field and not one per cell.
bool MendHeights(nrbf::Array2D<FieldCellInformation>& cells) {
    bool mended = false;
    for (size_t i = 0; i < cells.Rows(); ++i)
        for (size_t j = 0; j < cells.Columns(); ++j) {
            float& y = cells(i, j).cellScaleY;
            if (std::isfinite(y) && y >= 0 && y <= 1) continue;
            // Clamping alone would let NaN through, so non-finite heights become 0, infinity
            // included. Finite ones go to the nearer end: 1.3 becomes 1 and -0.2 becomes 0.
            y = std::isfinite(y) ? std::clamp(y, 0.0f, 1.0f) : 0.0f;
            mended = true;
        }
    return mended;
}

}  // namespace

std::optional<std::vector<FieldInformation>> FieldsSavePart::Checked(
    const std::optional<std::vector<FieldInformation>>& saved) {
    // No saved list stays distinct from an empty one.
    if (!saved) return std::nullopt;
    std::vector<FieldInformation> records;
    records.reserve(saved->size());
    for (const FieldInformation& record : *saved) {
        if (record.fieldName.empty()) {
            Log::Warning("Saved fields: a record without a field name is left out");
            continue;
        }
        FieldInformation checked = record;
        // True when just one side is zero, as in a 0 by 5 grid; 0 by 0 passes without a warning.
        if ((checked.cells.Rows() == 0) != (checked.cells.Columns() == 0)) {
            Log::Warning("Saved field " + checked.fieldName +
                         ": its grid has no cells; the field starts afresh");
            checked.cells = {};
        }
        if (MendHeights(checked.cells))
            Log::Warning("Saved field " + checked.fieldName +
                         ": plant heights outside 0..1 were brought back into that range");
        records.push_back(std::move(checked));
    }
    return records;
}

void FieldsSavePart::Capture(GameData& data) const {
    // Otherwise the player state's own part has put the records it keeps.
    if (FieldsController::FieldsAreSaved()) data.fields = _owner.CaptureFieldRecords();
}

void FieldsSavePart::Restore(const GameData& data) {
    PlayerData* pd = PlayerData::instance;
    if (!pd) return;
    pd->fieldInfos = Checked(data.fields);
    if (!pd->fieldInfos) return;
    // A record of a field this scene no longer has is kept (nothing is lost) but builds nothing.
    for (const FieldInformation& record : *pd->fieldInfos) {
        // Compared with the object's name, the same key CaptureFieldRecords uses for fields that
        // have not started.
        const bool known =
            std::any_of(_owner.farmFields.begin(), _owner.farmFields.end(),
                        [&](const Ref<Field>& f) { return f && f->name() == record.fieldName; });
        if (!known)
            Log::Warning("Saved field " + record.fieldName + " is not in this scene; its record is kept");
    }
}

}  // namespace farm
