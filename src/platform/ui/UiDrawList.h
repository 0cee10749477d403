#pragma once
// What the window app draws of the widgets each frame: every visible text and image, back to
// front, with its screen corners and colour. Build it after the frame; its pointers are good until
// the next engine step. Reusing one list across frames does not allocate once it has grown.

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/UiTreeMemo.h"

namespace farm {

class Graphic;
class Image;
class Text;

struct UiDrawItem {
    const Graphic* graphic = nullptr;
    /// Exactly one of the two is set.
    const Image* image = nullptr;
    const Text* text = nullptr;
    /// Pixels: lower-left, upper-left, upper-right, lower-right (turned with the widget).
    std::array<Vector2, 4> corners{};
    /// Colour x selection tint, alpha included.
    Color color;
    /// Pixels per canvas unit, for font sizes.
    float scale = 1;
    int sortingOrder = 0;
};

class UiDrawList {
public:
    void Build();
    const std::vector<UiDrawItem>& items() const { return _items; }

private:
    std::vector<UiDrawItem> _items;
    std::vector<UiDrawItem> _scratch;
    std::vector<std::pair<DrawOrderKey, size_t>> _order;
    UiTreeMemo _tree;
};

}  // namespace farm
