#pragma once
// The fields' part of the save file: the live cells into the record, and the saved records back
// into the player state. A damaged record is mended or dropped alone; nothing else of the save is
// touched by it.

#include <optional>
#include <vector>

#include "state/FieldInformation.h"
#include "state/SavePart.h"

namespace farm {

class FieldsController;

class FieldsSavePart final : public SavePart {
public:
    explicit FieldsSavePart(const FieldsController& owner) : _owner(owner) {}
    /// The fields' records as the save keeps them: the live cells where this game saves its
    /// fields, else the records the player state holds.
    void Capture(GameData& data) const override;
    /// The saved records into PlayerData::fieldInfos, each checked.
    void Restore(const GameData& data) override;

    /// Saved records made safe to build fields from, with a warning for every repair: a record
    /// without a name is dropped; a grid with no cells in one direction counts as no grid; plant
    /// heights that are no number or outside 0..1 are brought into range.
    static std::optional<std::vector<FieldInformation>> Checked(
        const std::optional<std::vector<FieldInformation>>& saved);

private:
    const FieldsController& _owner;
};

}  // namespace farm
