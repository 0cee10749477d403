/*
 * Checks that a key can stand in for a pointer press on a button, and only when a pointer press
 * would work. The fixture loads a button with a shortcut and a hidden popup above it, Strike plays
 * a key over two frames, and the Probe's list shows which strikes reached the button's onClick.
 * The last test loads broken scene data instead and reads the error.
 */
#include "platform/ui/KeyShortcut.h"

#include "UiFixture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace farm::test {
namespace {

// A refill button with the key "e", and a window that can cover it.
constexpr const char* kRefillHud = R"([
  {"name": "Game", "components": [{"type": "Probe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Refuel", "components": [
       {"type": "RectTransform", "sizeDelta": [100, 50]}, {"type": "Image"},
       {"type": "Button", "onClick": [{"target": "/Game", "component": "Probe", "method": "Note", "argument": "refill"}]},
       {"type": "KeyShortcut", "key": "e", "badge": "./Key"}],
     "children": [{"name": "Key", "components": [{"type": "RectTransform", "sizeDelta": [20, 18]}, {"type": "Text", "text": "E"}]}]}]},
  {"name": "Popup", "components": [{"type": "Canvas", "sortingOrder": 5, "enabled": false}], "children": [
    {"name": "Window", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}]}]}
])";

class KeyShortcutTest : public UiTest {
protected:
    KeyShortcutTest() {
        Load(kRefillHud);
        refuel = &Get<Button>("Canvas/Refuel");
        probe = &Get<Probe>("Game");
        // Gives the components a first frame before any key is struck.
        engine.Step(1.0 / 60);
    }
    /// A key struck and let go, a frame each.
    void Strike(const char* key) {
        // Press and release each get their own frame, so code that looks at the keys once per
        // frame sees both states.
        input.PressKey(key);
        engine.Step(1.0 / 60);
        input.ReleaseKey(key);
        engine.Step(1.0 / 60);
    }
    Button* refuel = nullptr;
    Probe* probe = nullptr;
};

TEST_F(KeyShortcutTest, ItsKeyPressesTheButtonOnceAStrikeAndOtherKeysDoNot) {
    Strike("e");
    Strike("f");
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"refill"}));
    // The upper-case name reaches the same shortcut as "e". The expected count of 2 is the earlier
    // strike plus one for the whole hold.
    input.PressKey("E");  // held down over several frames: one press
    for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(KeyShortcutTest, TheKeyDoesNothingAPointerCouldNotDo) {
    // The popup sorts at 5, and its 400 x 400 window lies centred over the 100 x 50 button.
    Get<Canvas>("Popup").SetEnabled(true);  // a window over the button
    Strike("e");
    Get<Canvas>("Popup").SetEnabled(false);
    refuel->SetInteractable(false);
    Strike("e");
    // The shortcut's "badge" names this child, and it is hidden while the button is not
    // interactable.
    EXPECT_FALSE(refuel->transform()->Find("Key")->sceneObject()->activeSelf())
        << "no key shown on a button that takes none";
    // Interaction is restored first, so the inactive object is the only thing left to block the
    // next strike.
    refuel->SetInteractable(true);
    refuel->sceneObject()->SetActive(false);
    Strike("e");
    // One check covers all three blocked strikes: covered, not interactable and inactive.
    EXPECT_TRUE(probe->calls.empty());
    refuel->sceneObject()->SetActive(true);
    // A last strike that works shows the earlier silence came from the blocks and not from a dead
    // shortcut.
    Strike("e");
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"refill"}));
}

TEST_F(KeyShortcutTest, SceneDataWithAKeyThatIsNoneOrWithoutAButtonIsRefused) {
    struct Case {
        const char* object;
        // A fragment of the reason; the checks below also require the file name and the
        // "KeyShortcut.key" field in the message.
        const char* says;
    };
    const Case cases[] = {
        {R"({"name": "B", "components": [{"type": "Button"}, {"type": "KeyShortcut", "key": "ctrl-x"}]})",
         "'ctrl-x' names no key"},
        {R"({"name": "B", "components": [{"type": "KeyShortcut", "key": "n"}]})", "has none"},
    };
    for (const Case& c : cases) {
        const SceneLoadResult r = LoadSceneJson(Json::parse(std::string("{\"objects\": [") + c.object + "]}"),
                                                "hud.json", engine.templates());
        EXPECT_FALSE(r.ok) << c.object;
        EXPECT_NE(r.error.find("hud.json"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("KeyShortcut.key"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace farm::test
