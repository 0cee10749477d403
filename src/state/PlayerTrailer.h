#pragma once
// The record of one trailer or implement the player owns. Member order is the save file's.

#include <algorithm>
#include <cstdint>

#include "state/GameTypes.h"

namespace farm {

struct PlayerTrailer {
    /// The new-game sizes. The grain container takes one full harvester tank (1000 units, a
    /// hundred cut cells), which the granary pays 500 for: a load is worth the drive.
    static constexpr std::int32_t kContainerMaxCapacity = 1000;
    static constexpr std::int32_t kMixerMaxCapacity = 100;

    TraktorInstrumentType type = TraktorInstrumentType::Harvester;
    std::int32_t price = 0;
    bool bought = false;
    bool current = false;
    std::int32_t _capacity = 0;
    std::int32_t _maxCapacity = 0;

    PlayerTrailer() = default;
    PlayerTrailer(TraktorInstrumentType trailerType, int trailerPrice, bool isBought, int capacity,
                  int maxCapacity)
        : type(trailerType),
          price(trailerPrice),
          bought(isBought),
          _capacity(capacity),
          _maxCapacity(maxCapacity) {}

    int Capacity() const { return _capacity; }
    void SetCapacity(int value) { _capacity = value; }
    int MaxCapacity() const { return _maxCapacity; }
    void SetMaxCapacity(int value) { _maxCapacity = value; }

    bool operator==(const PlayerTrailer&) const = default;

    /// A saved record without a size (which would refuse every load) gets its new-game size, and
    /// a grain container saved smaller than a harvester tank (older games sized it 1) grows to it,
    /// keeping its load. True when it was changed.
    bool RepairMaxCapacity() {
        const std::int32_t size = type == TraktorInstrumentType::PricepContainer ? kContainerMaxCapacity
                                  : type == TraktorInstrumentType::Mixer         ? kMixerMaxCapacity
                                                                                 : 0;
        const bool tooSmall = type == TraktorInstrumentType::PricepContainer && _maxCapacity < size;
        if (size == 0 || (_maxCapacity > 0 && !tooSmall)) return false;
        _maxCapacity = size;
        _capacity = std::clamp(_capacity, 0, size);
        return true;
    }

    static void DescribeNrbf(nrbf::ClassMap<PlayerTrailer>& m);
};

}  // namespace farm
