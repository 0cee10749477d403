#pragma once
// One part of the farm world that the save file carries (the player's records, the fields, the
// dairy chain, the vehicle placements, the loose objects).

namespace farm {

struct GameData;

class SavePart {
public:
    virtual ~SavePart() = default;
    /// Copies this part's live values into the record, and changes nothing else.
    virtual void Capture(GameData& data) const = 0;
    /// Takes this part's values back from a record read from the save file.
    virtual void Restore(const GameData& data) = 0;

protected:
    SavePart() = default;
    SavePart(const SavePart&) = default;
    SavePart& operator=(const SavePart&) = default;
};

}  // namespace farm
