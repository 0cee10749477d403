#pragma once
// Random draws for world props: a hash of the run's seed, a key of the prop's own and the draw's
// number. A replay or a run given the same seed draws the same, and the scene's hundreds of props
// leave the shared sequence alone, so the game's other draws (which task a giver offers) do not
// shift with every prop added to the map.

#include <cstdint>

namespace farm {

/// A value in [0, 1) for the `draw`th draw of the prop keyed `key`.
float PropRandom01(uint64_t key, uint32_t draw);

}  // namespace farm
