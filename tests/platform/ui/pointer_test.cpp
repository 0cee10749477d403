/*
 * Follows touches from the input service into a slider, an event trigger and a joystick, and
 * checks both the resulting values and the order of the events. Input calls take effect at once,
 * so most checks need no frame; the joystick is the exception, as it needs one to learn its
 * centre. Handlers added in code write to local lists, while the scene's own handlers write to the
 * Probe, which keeps the two kinds apart.
 */
#include "UiFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"

namespace farm::test {
namespace {

// A slider 200 wide across the middle of the screen, a drag area with a trigger, a joystick.
constexpr const char* kControls = R"([
  {"name": "Game", "components": [{"type": "Probe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Volume", "components": [{"type": "RectTransform", "sizeDelta": [200, 20]}, {"type": "Image"},
       {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 4,
        "onValueChanged": [{"target": "/Game", "component": "Probe", "method": "Note", "argument": "changed"}]}]},
    {"name": "Pull", "position": [0, 0, 0], "components": [
       {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [100, 100]}, {"type": "Image"},
       {"type": "EventTrigger", "triggers": [
         {"eventID": "PointerDown", "callback": [{"target": "/Game", "component": "Probe", "method": "Note",
                                                  "argument": "scene down"}]}]}]},
    {"name": "Stick", "components": [{"type": "RectTransform", "anchoredPosition": [-300, -200],
                                      "sizeDelta": [60, 60]}, {"type": "Image"}, {"type": "Joystick"}]}]}
])";

class PointerTest : public UiTest {
protected:
    PointerTest() { Load(kControls); }
};

TEST_F(PointerTest, SliderClampsAndReportsChanges) {
    Slider& slider = Get<Slider>("Canvas/Volume");
    Probe& probe = Get<Probe>("Game");
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    struct Case {
        bool whole;
        float set, expected;
        bool raised;
    };
    // The rows depend on their order, since each starts from the value the row before left. From
    // 4, setting 12 clamps to 10 and reports; setting 10 again is no change and stays silent. With
    // whole numbers 2.6 rounds to 3, and 3.4 also rounds to 3, so nothing is raised.
    const Case cases[] = {{false, 12, 10, true},
                          {false, 10, 10, false},
                          {false, -1, 0, true},
                          {true, 2.6f, 3, true},
                          {true, 3.4f, 3, false}};
    for (const Case& c : cases) {
        seen.clear();
        slider.wholeNumbers = c.whole;
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set;
        EXPECT_EQ(seen, c.raised ? std::vector<float>{c.expected} : std::vector<float>{}) << c.set;
    }
    // Pressing at three quarters of its width drags the value there.
    seen.clear();
    slider.wholeNumbers = false;
    // The slider covers x 300 to 500, so 450 is 0.75 of the way and gives 7.5 out of 10; 480 is
    // 0.9 and gives 9.
    input.BeginTouch(0, {450, 300});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    input.MoveTouch(0, {480, 300});
    input.EndTouch(0, {480, 300});
    EXPECT_FLOAT_EQ(slider.value(), 9);
    // Two entries only: lifting the finger where it already was reports no further change.
    EXPECT_EQ(seen, (std::vector<float>{7.5f, 9}));
    // Code's handlers go, the scene's stay.
    probe.calls.clear();
    slider.onValueChanged.RemoveAllListeners();
    slider.SetValue(1);
    // The count stays at 2 because the code handler is gone, while the Probe still hears the
    // change.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"changed"}));
}

TEST_F(PointerTest, PressDragAndReleaseArriveInOrder) {
    EventTrigger& pull = Get<EventTrigger>("Canvas/Pull");
    Probe& probe = Get<Probe>("Game");
    std::vector<std::string> seen;
    for (EventTriggerType id :
         {EventTriggerType::PointerEnter, EventTriggerType::PointerExit, EventTriggerType::PointerDown,
          EventTriggerType::PointerUp, EventTriggerType::PointerClick, EventTriggerType::BeginDrag,
          EventTriggerType::Drag, EventTriggerType::EndDrag})
        pull.AddListener(id, [&seen, id](const PointerEventData& d) {
            // The id is captured by value, as the loop variable is gone by the time the events
            // arrive. The x position in each entry shows which touch call caused it.
            seen.push_back(std::string(EnumName(id)) + "@" + std::to_string(int(d.position.x)));
        });
    input.BeginTouch(2, {400, 100});
    // 5 pixels from the press do not start a drag; the next move, 20 pixels from it, does.
    input.MoveTouch(2, {405, 100});  // under the drag threshold
    input.MoveTouch(2, {420, 100});
    // The area covers x 350 to 450, so this move raises PointerExit first and then still a Drag.
    input.MoveTouch(2, {500, 100});  // off the area: the drag goes on
    input.EndTouch(2, {500, 100});
    // BeginDrag carries the position where the drag was recognised, 420, not where the finger went
    // down. There is no PointerClick after this drag, and PointerUp comes before EndDrag.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"PointerEnter@400", "PointerDown@400", "BeginDrag@420", "Drag@420",
                                        "PointerExit@500", "Drag@500", "PointerUp@500", "EndDrag@500"}));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"scene down"}));

    seen.clear();
    // Without a drag, PointerClick follows PointerUp, and PointerExit comes last because a lifted
    // finger is no longer over anything.
    Tap({400, 100}, 3);  // a tap is a click
    EXPECT_EQ(seen, (std::vector<std::string>{"PointerEnter@400", "PointerDown@400", "PointerUp@400",
                                              "PointerClick@400", "PointerExit@400"}));
}

TEST_F(PointerTest, JoystickDragWritesTheAxes) {
    engine.StepFrames(1);  // the stick takes its centre on its first frame
    // This is the stick's centre: (400 - 300, 300 - 200).
    input.BeginTouch(0, {100, 100});
    input.MoveTouch(0, {150, 100});
    // The offset from the centre is (300, -80). Each axis is limited on its own to 100 pixels, so
    // x becomes 1 and y stays at -0.8, and the stick is drawn at (200, 20).
    input.MoveTouch(0, {400, 20});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.8f);
    EXPECT_EQ(Get<RectTransform>("Canvas/Stick").screenPosition(), Vector2(200, 20));
    // Letting go both zeroes the axes and puts the stick back at its centre.
    input.EndTouch(0, {400, 20});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Get<RectTransform>("Canvas/Stick").screenPosition(), Vector2(100, 100));
}

}  // namespace
}  // namespace farm::test
