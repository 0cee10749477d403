#include "platform/ui/Button.h"
#include "UiFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace farm::test {
namespace {

// Two buttons over each other and a panel: the refuel button lies over the shop button.
constexpr const char* kHud = R"([
  {"name": "Game", "components": [{"type": "Probe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Shop", "components": [
       {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
       {"type": "Button", "onClick": [{"target": "/Game", "component": "Probe", "method": "Note", "argument": "shop"}]}]},
    {"name": "Refuel", "components": [
       {"type": "RectTransform", "sizeDelta": [100, 50]}, {"type": "Image"},
       {"type": "Button", "onClick": [{"target": "/Game", "component": "Probe", "method": "Note", "argument": "scene"}]}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [40, 20]}, {"type": "Text", "text": "Refill"}]}]}]},
  {"name": "Popup", "components": [{"type": "Canvas", "sortingOrder": 5, "enabled": false}], "children": [
    {"name": "Window", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}]}]}
])";

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        Load(kHud);
        refuel = &Get<Button>("Canvas/Refuel");
        probe = &Get<Probe>("Game");
    }
    Button* refuel = nullptr;
    Probe* probe = nullptr;
};

TEST_F(ButtonTest, RemovingCodeHandlersKeepsTheScenesHandlers) {
    refuel->onClick.AddListener([this] { probe->Note("code"); });
    refuel->Press();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"scene", "code"}));

    probe->calls.clear();
    refuel->onClick.RemoveAllListeners();
    refuel->onClick.AddListener([this] { probe->Note("replaced"); });
    Tap({400, 300});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"scene", "replaced"}));
    EXPECT_EQ(refuel->onClick.GetPersistentEventCount(), 1);
    EXPECT_EQ(Get<Button>("Canvas/Shop").onClick.listenerCount(), 0);
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresPressesButNotCode) {
    refuel->SetInteractable(false);
    Tap({400, 300});
    refuel->Press();
    EXPECT_TRUE(probe->calls.empty());
    // It still takes the press: the shop button beneath gets nothing.
    refuel->onClick.Invoke();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"scene"}));
    EXPECT_EQ(refuel->image()->tint(), refuel->colors.disabledColor);
}

TEST_F(ButtonTest, TheTopmostWidgetTakesThePointer) {
    EventSystem& events = *EventSystem::current();
    struct Case {
        Vector2 at;
        const char* hit;  // nullptr: nothing
    };
    const Case cases[] = {
        {{400, 300}, "Label"},   // the text over the refuel button
        {{360, 300}, "Refuel"},  // beside the text, on the button
        {{480, 330}, "Shop"},    // only the shop button
        {{100, 100}, nullptr},
    };
    for (const Case& c : cases) {
        SceneObject* hit = events.Raycast(c.at);
        EXPECT_EQ(hit ? hit->name() : std::string("nothing"), c.hit ? c.hit : "nothing");
    }
    // A tap on the text clicks the button holding it, not the one beneath.
    Tap({400, 300});
    Tap({480, 330});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"scene", "shop"}));

    // The enabled popup canvas sorts above; its window covers both buttons.
    Get<Canvas>("Popup").SetEnabled(true);
    EXPECT_EQ(events.Raycast({400, 300})->name(), "Window");
    probe->calls.clear();
    Tap({400, 300});
    EXPECT_TRUE(probe->calls.empty());
    Get<Image>("Popup/Window").raycastTarget = false;
    EXPECT_EQ(events.Raycast({400, 300})->name(), "Label");
}

TEST_F(ButtonTest, ReleasingAwayFromTheButtonIsNoClick) {
    input.BeginTouch(0, {400, 300});
    input.MoveTouch(0, {100, 100});
    input.EndTouch(0, {100, 100});
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(ButtonTest, TouchOverUiHoldsUntilTheFrameEnds) {
    EventSystem& events = *EventSystem::current();
    input.BeginTouch(0, {400, 300});
    input.BeginTouch(1, {100, 100});
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    input.EndTouch(0, {400, 300});
    EXPECT_TRUE(events.IsPointerOverGameObject(0));  // game code reads the lifted touch this frame
    engine.StepFrames(1);
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
    input.MoveMouse({480, 330});
    EXPECT_TRUE(events.IsPointerOverGameObject());
}

}  // namespace
}  // namespace farm::test
