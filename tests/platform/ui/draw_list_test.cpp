/*
 * Builds a UiDrawList from a tree of nested canvases and compares each item with what its widget
 * gives when asked alone: corners from FrameOf, scale from the root canvas and sorting order from
 * its own canvas. The order of the items is checked by name and again pair by pair with DrawsOver.
 * The same list is then rebuilt after the tree has changed, to show that the second build reflects
 * only the new state.
 */
#include "UiFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace farm::test {
namespace {

// Widgets in the trees that catch out a walk remembered between widgets: a turned and scaled
// panel, canvases in canvases (one sorted on its own, one turned off), a picture on a canvas object
// itself, a canvas behind the others, and a text under no canvas.
constexpr const char* kTrees = R"([
  {"name": "Hud", "components": [{"type": "Canvas", "scaleMode": "ScaleWithScreenSize",
                                   "referenceResolution": [400, 300]}, {"type": "Image"}], "children": [
    {"name": "Panel", "rotation": [0, 0, 30], "scale": [2, 1.5, 1],
     "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                     "anchoredPosition": [-60, -40], "sizeDelta": [100, 60]}], "children": [
      {"name": "Button", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                                         "pivot": [0.5, 0], "sizeDelta": [-10, 20]}, {"type": "Image"}],
       "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [40, 10]},
                                                     {"type": "Text", "text": "Go"}]}]}]},
    {"name": "Popup", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 5}],
     "children": [{"name": "Dialog", "components": [{"type": "RectTransform", "anchoredPosition": [10, 0]},
                                                    {"type": "Image"}]}]},
    {"name": "Off", "components": [{"type": "Canvas", "enabled": false}],
     "children": [{"name": "Hidden", "components": [{"type": "Image"}]}]},
    {"name": "Inner", "components": [{"type": "Canvas"}], "children": [
      {"name": "Badge", "components": [{"type": "RectTransform", "anchoredPosition": [-30, 20]},
                                       {"type": "Image"}]}]}]},
  {"name": "Back", "components": [{"type": "Canvas", "sortingOrder": -1}], "children": [
    {"name": "Backdrop", "components": [{"type": "Image"}]}]},
  {"name": "Loose", "components": [{"type": "Text", "text": "not drawn"}]}
])";

TEST_F(UiTest, TheDrawListHoldsWhatEachWidgetWouldSayOfItselfBackToFront) {
    Load(kTrees);
    UiDrawList list;
    list.Build();
    std::vector<std::string> names;
    for (const UiDrawItem& item : list.items()) {
        names.push_back(item.graphic->sceneObject()->name());
        SCOPED_TRACE(names.back());
        const SceneObject& o = *item.graphic->sceneObject();
        // Worked out afresh for this one object, so an error the list carries from one widget to
        // the next shows up as a difference.
        const UiFrame f = FrameOf(o);
        // The order is the minimum corner, then up along y, the opposite corner, and back down
        // along x. All four are compared because the turned panel leaves its children's corners
        // off the screen axes.
        const std::array<Vector2, 4> corners = {f.ToScreen(f.min), f.ToScreen({f.min.x, f.min.y + f.size.y}),
                                                f.ToScreen(f.min + f.size),
                                                f.ToScreen({f.min.x + f.size.x, f.min.y})};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(item.corners[i].x, corners[i].x, 1e-3f) << i;
            EXPECT_NEAR(item.corners[i].y, corners[i].y, 1e-3f) << i;
        }
        const Canvas* canvas = item.graphic->canvas();
        ASSERT_NE(canvas, nullptr);
        // The scale comes from the outermost canvas, so widgets under the nested Popup and Inner
        // canvases take Hud's factor.
        EXPECT_FLOAT_EQ(item.scale, canvas->rootCanvas()->ScaleFactor());
        EXPECT_EQ(item.sortingOrder, canvas->renderOrder());
    }
    // The canvas behind first; the popup, sorted on its own, over all; children over parents.
    EXPECT_EQ(names, (std::vector<std::string>{"Backdrop", "Hud", "Button", "Label", "Badge", "Dialog"}));
    // Starts at 1 because each item is compared with the one before it; names runs parallel to the
    // items.
    for (size_t i = 1; i < list.items().size(); ++i)
        EXPECT_TRUE(
            DrawsOver(DrawOrderOf(*list.items()[i].graphic), DrawOrderOf(*list.items()[i - 1].graphic)))
            << names[i] << " over " << names[i - 1];

    // Built again after the trees change, nothing of the last build is kept.
    Get<Canvas>("Hud/Off").SetEnabled(true);
    Get<RectTransform>("Hud/Panel").anchoredPosition = {-100, -40};
    // -2 lies below the Back canvas's -1, so Dialog moves from the last place to the first.
    Get<Canvas>("Hud/Popup").sortingOrder = -2;
    list.Build();
    names.clear();
    for (const UiDrawItem& item : list.items()) names.push_back(item.graphic->sceneObject()->name());
    // Hidden now appears between Label and Badge, as its canvas stands between Panel and Inner in
    // the tree. Panel has no entry of its own because it carries no graphic.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Dialog", "Backdrop", "Hud", "Button", "Label", "Hidden", "Badge"}));
    const UiFrame moved = FrameOf(*FindObject("Hud/Panel/Button"));
    // Item 3 is Button, after Dialog, Backdrop and Hud. Only its parent was moved, so this shows
    // that the parent's new position reaches the child's corners.
    EXPECT_NEAR(list.items()[3].corners[0].x, moved.ToScreen(moved.min).x, 1e-3f);
}

}  // namespace
}  // namespace farm::test
