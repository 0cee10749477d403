#pragma once
// The order widgets draw in, which is also the order pointers find them: canvas order first, then
// depth-first hierarchy order (later siblings and children on top), surviving objects last.

#include <array>

namespace farm {

class Graphic;

struct DrawOrderKey {
    int order = 0;
    int scene = 0;
    int depth = 0;
    std::array<int, 32> path{};
};

DrawOrderKey DrawOrderOf(const Graphic& g);
/// 1: `a` draws over `b`; -1: under it; 0: the same place.
int CompareDrawOrder(const DrawOrderKey& a, const DrawOrderKey& b);
/// `a` draws over `b`.
bool DrawsOver(const DrawOrderKey& a, const DrawOrderKey& b);

}  // namespace farm
