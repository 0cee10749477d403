/*
 * Works out each object's layout node once per build and reuses it for the widgets below. Of
 * climbs to the nearest object that already has a node, then Add builds the missing ones
 * downwards, each from its parent's. Nodes sit in one vector, and a hash table of indices into it
 * lets Find locate them by object address. The table starts empty and is first sized by Add.
 */
#include "platform/ui/UiTreeMemo.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/ExactComponent.h"

namespace farm {

void UiTreeMemo::Begin(Vector2 screenPixels) {
    _pixels = screenPixels;
    _nodes.clear();
    std::fill(_slots.begin(), _slots.end(), 0);
}

int UiTreeMemo::Find(const SceneObject* object) const {
    if (_slots.empty()) return -1;
    const size_t mask = _slots.size() - 1;
    for (size_t i = std::hash<const SceneObject*>{}(object)&mask;; i = (i + 1) & mask) {
        const int32_t slot = _slots[i];
        if (slot == 0) return -1;
        if (_nodes[size_t(slot - 1)].object == object) return slot - 1;
    }
}

// The reference points into _nodes, so a later call that adds a node may invalidate it: copy what
// must outlast that.
const UiTreeMemo::Node& UiTreeMemo::Of(const SceneObject& object) {
    if (const int found = Find(&object); found >= 0) return _nodes[size_t(found)];
    // Up to the first object known (or the root), then each one's node from its parent's.
    std::array<const SceneObject*, 64> chain{};
    size_t n = 0;
    const Node* known = nullptr;
    for (const SceneObject* o = &object; o && n < chain.size(); o = o->parent()) {
        if (const int found = Find(o); found >= 0) {
            known = &_nodes[size_t(found)];
            break;
        }
        chain[n++] = o;
    }
    // A node's place in _nodes may move as it grows: parents are held by index.
    int parent = known ? int(known - _nodes.data()) : -1;
    // Outermost first: for a chain of button, panel, root, the root is added first and the button
    // last, so each parent's node exists before its child needs it.
    for (size_t i = n; i-- > 0;) {
        Add(*chain[i], parent >= 0 ? &_nodes[size_t(parent)] : nullptr);
        parent = int(_nodes.size()) - 1;
    }
    return _nodes[size_t(parent)];
}

const UiTreeMemo::Node& UiTreeMemo::Add(const SceneObject& object, const Node* parent) {
    Node node;
    node.object = &object;
    const Canvas* own = detail::ExactComponent<Canvas>(object);
    if (parent) {
        node.canvas = own ? own : parent->canvas;
        node.outermost = parent->outermost ? parent->outermost : own;
        node.canvasesOn = parent->canvasesOn && (!own || own->enabled());
        node.scale = parent->scale;
        node.order = parent->order;
    } else {
        node.canvas = node.outermost = own;
        node.canvasesOn = !own || own->enabled();
        Engine* engine = Engine::Current();
        node.order.scene = engine && object.scene() == &engine->persistentScene() ? 1 : 0;
    }
    // Only a canvas with none above it is laid out against the screen and sets the scale; a nested
    // one gets its frame from its parent and keeps the inherited scale.
    if (own && own == node.outermost) {
        node.frame = ScreenFrame(own, _pixels);
        node.scale = own->ScaleFactor(_pixels);
    } else {
        node.frame = parent ? ChildFrame(parent->frame, object) : ScreenFrame(nullptr, _pixels);
    }
    if (own) node.order.order = own->renderOrder();
    if (node.order.depth < int(node.order.path.size()))
        node.order.path[size_t(node.order.depth++)] = object.transform()->GetSiblingIndex();
    // At least half the slots stay empty, so probing always ends at a 0: with 64 slots, the 33rd
    // node gives 66 > 64 and doubles them first.
    if ((_nodes.size() + 1) * 2 > _slots.size()) Grow();
    _nodes.push_back(node);
    const size_t mask = _slots.size() - 1;
    size_t i = std::hash<const SceneObject*>{}(&object) & mask;
    while (_slots[i] != 0) i = (i + 1) & mask;
    _slots[i] = int32_t(_nodes.size());
    return _nodes.back();
}

void UiTreeMemo::Grow() {
    _slots.assign(std::max<size_t>(64, _slots.size() * 2), 0);
    const size_t mask = _slots.size() - 1;
    for (size_t k = 0; k < _nodes.size(); ++k) {
        size_t i = std::hash<const SceneObject*>{}(_nodes[k].object) & mask;
        while (_slots[i] != 0) i = (i + 1) & mask;
        _slots[i] = int32_t(k + 1);
    }
}

}  // namespace farm
