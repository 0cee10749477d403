/*
 * Rebuilds the draw list from the graphics registered with the current event system. Build gathers
 * each drawn text or image into a scratch list, sorts small key-and-index pairs, then copies the
 * items out in that order.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace farm {

void UiDrawList::Build() {
    _items.clear();
    _scratch.clear();
    _order.clear();
    EventSystem* events = EventSystem::current();
    // The lists are already cleared, so without an event system nothing from the last frame
    // remains.
    if (!events) return;
    const Vector2 pixels = ScreenPixels();
    for (ObjectId id : events->graphics()) {
        auto* g = static_cast<const Graphic*>(Object::Resolve(id));
        if (!g || !IsDrawn(*g)) continue;
        UiDrawItem item;
        item.graphic = g;
        item.image = dynamic_cast<const Image*>(g);
        item.text = dynamic_cast<const Text*>(g);
        if (!item.image && !item.text) continue;
        const UiFrame f = FrameOf(*g->sceneObject(), pixels);
        item.corners = {f.ToScreen(f.min), f.ToScreen({f.min.x, f.min.y + f.size.y}),
                        f.ToScreen(f.min + f.size), f.ToScreen({f.min.x + f.size.x, f.min.y})};
        item.color = g->drawColor();
        const Canvas* canvas = g->canvas();
        item.scale = canvas ? canvas->rootCanvas()->ScaleFactor(pixels) : 1.0f;
        item.sortingOrder = canvas ? canvas->renderOrder() : 0;
        // The index is read before the push, so it names the item added on the next line.
        _order.emplace_back(DrawOrderOf(*g), _scratch.size());
        _scratch.push_back(item);
    }
    // Back to front, each graphic's key made once.
    std::sort(_order.begin(), _order.end(), [](const auto& a, const auto& b) {
        if (DrawsOver(b.first, a.first)) return true;
        if (DrawsOver(a.first, b.first)) return false;
        // Equal keys keep the order they were gathered in, which std::sort alone does not promise.
        return a.second < b.second;
    });
    for (const auto& entry : _order) _items.push_back(_scratch[entry.second]);
}

}  // namespace farm
