#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace farm {

void UiDrawList::Build() {
    _items.clear();
    EventSystem* events = EventSystem::current();
    if (!events) return;
    for (ObjectId id : events->graphics()) {
        auto* g = static_cast<const Graphic*>(Object::Resolve(id));
        if (!g || !IsDrawn(*g)) continue;
        UiDrawItem item;
        item.graphic = g;
        item.image = dynamic_cast<const Image*>(g);
        item.text = dynamic_cast<const Text*>(g);
        if (!item.image && !item.text) continue;
        const UiFrame f = FrameOf(*g->sceneObject());
        item.corners = {f.ToScreen(f.min), f.ToScreen({f.min.x, f.min.y + f.size.y}),
                        f.ToScreen(f.min + f.size), f.ToScreen({f.min.x + f.size.x, f.min.y})};
        item.color = g->drawColor();
        const Canvas* canvas = g->canvas();
        item.scale = canvas ? canvas->rootCanvas()->ScaleFactor() : 1.0f;
        item.sortingOrder = canvas ? canvas->renderOrder() : 0;
        _items.push_back(item);
    }
    std::stable_sort(_items.begin(), _items.end(), [](const UiDrawItem& a, const UiDrawItem& b) {
        return DrawnOver(*b.graphic, *a.graphic);
    });
}

}  // namespace farm
