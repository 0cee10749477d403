/*
 * Turns a graphic's place in the hierarchy into a key of sibling indices from the top down, then
 * ranks two keys by canvas order, scene and path, the first difference deciding.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace farm {

DrawOrderKey DrawOrderOf(const Graphic& g) {
    DrawOrderKey key;
    const Canvas* canvas = g.canvas();
    key.order = canvas ? canvas->renderOrder() : 0;
    std::array<int, 64> reversed{};
    int n = 0;
    const SceneObject* root = g.sceneObject();
    // The walk climbs from the graphic to its ancestors, so indices are gathered leaf first and
    // `root` ends on the topmost object reached.
    for (const SceneObject* o = root; o && n < static_cast<int>(reversed.size()); o = o->parent()) {
        reversed[static_cast<size_t>(n++)] = o->transform()->GetSiblingIndex();
        root = o;
    }
    Engine* engine = Engine::Current();
    key.scene = engine && root->scene() == &engine->persistentScene() ? 1 : 0;
    key.depth = std::min(n, static_cast<int>(key.path.size()));
    // Turns the walk round so that the topmost index is compared first: {2, 1, 0} becomes {0, 1,
    // 2}. Of a walk longer than 32 levels, the deepest ones are left out.
    for (int i = 0; i < key.depth; ++i)
        key.path[static_cast<size_t>(i)] = reversed[static_cast<size_t>(n - 1 - i)];
    return key;
}

int CompareDrawOrder(const DrawOrderKey& a, const DrawOrderKey& b) {
    if (a.order != b.order) return a.order > b.order ? 1 : -1;
    if (a.scene != b.scene) return a.scene > b.scene ? 1 : -1;
    const int common = std::min(a.depth, b.depth);
    for (int i = 0; i < common; ++i)
        if (a.path[static_cast<size_t>(i)] != b.path[static_cast<size_t>(i)])
            return a.path[static_cast<size_t>(i)] > b.path[static_cast<size_t>(i)] ? 1 : -1;
    // {0, 1} against {0, 1, 2} ties on both shared levels, so depth 2 against 3 gives -1.
    return a.depth == b.depth ? 0 : a.depth > b.depth ? 1 : -1;  // a child draws over its parent
}

bool DrawsOver(const DrawOrderKey& a, const DrawOrderKey& b) {
    return CompareDrawOrder(a, b) > 0;
}

}  // namespace farm
