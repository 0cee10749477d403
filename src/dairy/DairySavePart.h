#pragma once
// The dairy chain's part of the save, in the Free game: the feed mixer, the feeders, the milking
// station (milking again after a load when it was milking) and the milk truck. The file holds
// one feeder's values; every feeder gets them back, as the mixer and the station treat them alike.
// Other regimes leave the record to the player state's copy of the file's dairy.

#include "state/SavePart.h"

namespace farm {

class DairySavePart final : public SavePart {
public:
    void Capture(GameData& data) const override;
    void Restore(const GameData& data) override;
};

}  // namespace farm
