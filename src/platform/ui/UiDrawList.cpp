/*
 * Rebuilds the draw list from the current event system's graphics: it filters them, resolves each
 * one's frame through the tree memo, then sorts small key and index pairs instead of whole items.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace farm {

void UiDrawList::Build() {
    // Cleared before the early return, so without an event system the list is empty and not the
    // previous build's.
    _items.clear();
    _scratch.clear();
    _order.clear();
    EventSystem* events = EventSystem::current();
    if (!events) return;
    _tree.Begin(ScreenPixels());
    for (ObjectId id : events->graphics()) {
        auto* g = static_cast<const Graphic*>(Object::Resolve(id));
        if (!g || !g->isActiveAndEnabled() || !g->sceneObject()) continue;
        const UiTreeMemo::Node& node = _tree.Of(*g->sceneObject());
        if (!node.canvas || !node.canvasesOn) continue;  // drawn only under canvases that are on
        UiDrawItem item;
        item.graphic = g;
        item.image = dynamic_cast<const Image*>(g);
        item.text = dynamic_cast<const Text*>(g);
        if (!item.image && !item.text) continue;
        const UiFrame& f = node.frame;
        item.corners = {f.ToScreen(f.min), f.ToScreen({f.min.x, f.min.y + f.size.y}),
                        f.ToScreen(f.min + f.size), f.ToScreen({f.min.x + f.size.x, f.min.y})};
        item.color = g->drawColor();
        item.scale = node.scale;
        item.sortingOrder = node.order.order;
        // The index is the position the item takes in the next line's push, so the two must stay
        // in this order.
        _order.emplace_back(node.order, _scratch.size());
        _scratch.push_back(item);
    }
    // Back to front, each graphic's key made once.
    std::sort(_order.begin(), _order.end(), [](const auto& a, const auto& b) {
        const int c = CompareDrawOrder(a.first, b.first);
        // std::sort does not keep equal elements in order; the index does, so ties draw in the
        // order of graphics().
        return c != 0 ? c < 0 : a.second < b.second;
    });
    for (const auto& entry : _order) _items.push_back(_scratch[entry.second]);
}

}  // namespace farm
