#pragma once
// What the widgets under one object share, worked out once for each object of the trees they hang
// in: its frame, its canvases, whether they are all on, and its place in the draw order. A widget
// deep in a tree of many then costs its own step only, not a walk to the root for each question.
// Good until the tree changes: begin again for each build. Reused, it does not allocate once grown.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/RectTransform.h"

namespace farm {

class Canvas;
class SceneObject;

class UiTreeMemo {
public:
    struct Node {
        const SceneObject* object = nullptr;
        UiFrame frame;
        const Canvas* canvas = nullptr;     // the nearest at or above
        const Canvas* outermost = nullptr;  // the farthest up
        bool canvasesOn = true;             // every canvas at or above is enabled
        float scale = 1;                    // pixels per canvas unit
        DrawOrderKey order;
    };

    /// Forgets every object: call before each build.
    void Begin(Vector2 screenPixels);
    const Node& Of(const SceneObject& object);

private:
    /// Index into _nodes of the object's node, or -1.
    int Find(const SceneObject* object) const;
    const Node& Add(const SceneObject& object, const Node* parent);
    void Grow();

    Vector2 _pixels{0, 0};
    std::vector<Node> _nodes;
    std::vector<int32_t> _slots;  // open addressing: index + 1 into _nodes, 0 empty
};

}  // namespace farm
