/*
 * Checks the arithmetic that turns anchors, pivot, position and size into pixels, first through
 * nested rectangles and then through a scaled canvas with rotation. Rectangles are read right
 * after their fields change, with no frame in between, so screenRect has to reflect the current
 * values. The origin is the lower-left corner and y grows upwards.
 */
#include "UiFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace farm::test {
namespace {

TEST_F(UiTest, RectanglesFollowTheirAnchors) {
    // A panel at the screen's upper right, 200 x 100, inside an 800 x 600 screen canvas.
    Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
         "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [200, 100]}],
       "children": [{"name": "Item", "components": [{"type": "RectTransform"}]}]}]}])");
    // The panel's upper right corner sits at (790, 590), so it covers x 590 to 790 and y 490 to
    // 590, the parent area for all cases.
    RectTransform& item = Get<RectTransform>("Canvas/Panel/Item");
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UiRect expected;  // pixels
    };
    // For the first case the panel's centre is (690, 540); taking off half of 50 x 20 gives (665,
    // 530). In the stretched case sizeDelta is added to the parent's size: 200 - 20 = 180 and 100
    // - 20 = 80.
    const Case cases[] = {
        // pinned to the centre
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {665, 530, 50, 20}},
        // pinned to the lower-left corner, pivot at its own corner
        {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 20}, {595, 495, 50, 20}},
        // stretched over the parent with a 10 margin all round
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {600, 500, 180, 80}},
        // stretched along x only, 30 high at the top
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {590, 560, 200, 30}},
    };
    // One item serves all cases, so each sets all five fields and inherits nothing from the one
    // before.
    for (const Case& c : cases) {
        item.anchorMin = c.anchorMin;
        item.anchorMax = c.anchorMax;
        item.pivot = c.pivot;
        item.anchoredPosition = c.position;
        item.sizeDelta = c.sizeDelta;
        const UiRect r = item.screenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
    }
}

TEST_F(UiTest, CanvasScalesToTheScreenAndRectanglesTurn) {
    Load(R"([{"name": "Canvas", "components": [{"type": "Canvas", "scaleMode": "ScaleWithScreenSize",
                                                 "referenceResolution": [400, 300]}],
              "children": [{"name": "Arrow", "components": [{"type": "RectTransform", "anchoredPosition": [50, 0],
                                                             "sizeDelta": [40, 10]}]}]}])");
    RectTransform& arrow = Get<RectTransform>("Canvas/Arrow");
    // 800 / 400 and 600 / 300 both give 2, so width and height agree on the factor.
    EXPECT_FLOAT_EQ(Get<Canvas>("Canvas").ScaleFactor(), 2);
    // The offset of 50 becomes 100 pixels, putting the centre at (500, 300); the size doubles to
    // 80 x 20.
    EXPECT_EQ(arrow.screenRect(), (UiRect{460, 290, 80, 20}));
    arrow.SetRotation(90);
    EXPECT_NEAR(arrow.rotation(), 90, 1e-3f);
    const UiRect turned = arrow.screenRect();
    EXPECT_NEAR(turned.width, 20, 1e-3f);
    EXPECT_NEAR(turned.height, 80, 1e-3f);
    // After the turn the arrow covers x 490 to 510 and y 260 to 340. The next point, (535, 300),
    // lay inside it only before the turn.
    EXPECT_TRUE(arrow.ContainsScreenPoint({500, 335}));
    EXPECT_FALSE(arrow.ContainsScreenPoint({535, 300}));

    arrow.SetScreenPosition({100, 100});
    // Pixels are converted back to canvas units from the screen's centre: (100 - 400) / 2 = -150
    // and (100 - 300) / 2 = -100.
    EXPECT_EQ(arrow.anchoredPosition, Vector2(-150, -100));
}

}  // namespace
}  // namespace farm::test
