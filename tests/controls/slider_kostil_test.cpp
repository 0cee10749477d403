/*
 * Checks that a slider's fill area is hidden while the value is very near zero and shown from 0.02
 * up. A small canvas is loaded from JSON with the component beside the slider, and each test value
 * is set and followed by one frame before the fill is read. The round is run twice to show that it
 * still works after the slider's object was off for a while.
 */
#include "controls/SliderKostil.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RegisterComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Slider.h"

namespace farm {
namespace {

// The fill area is a direct child of the slider's object and is looked up by its name and path, so
// renaming it here breaks the fixture.
const char* kVolumeSlider =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Volume", "components": [{"type": "RectTransform"}, {"type": "Slider", "value": 0.5},
                                    {"type": "SliderKostil"}],
   "children": [{"name": "Fill Area", "components": [{"type": "RectTransform"}]}]}]}]})";

class SliderKostilTest : public ::testing::Test {
protected:
    SliderKostilTest() {
        RegisterComponents();
        auto loaded = LoadSceneJson(nlohmann::json::parse(kVolumeSlider), "slider.json", engine.templates());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
        engine.Step(1.0 / 60);
        slider = FindObjectOfType<Slider>();
        fill = FindObject("/Canvas/Volume/Fill Area");
    }
    bool FillShownAt(float value) {
        slider->SetValue(value);
        engine.Step(1.0 / 60);
        // The fill's own switch is read, not whether its parents are active, so the result shows
        // what was done to the fill itself.
        return fill->activeSelf();
    }
    Engine engine;
    Slider* slider = nullptr;
    SceneObject* fill = nullptr;
};

TEST_F(SliderKostilTest, TheFillHidesJustBelowTwoHundredthsAlsoAfterBeingSwitchedOffAndOn) {
    ASSERT_TRUE(slider && fill);
    for (int round = 0; round < 2; ++round) {
        const std::string when = round == 0 ? "first" : "after a disable and enable";
        // 0.019 and 0.02 sit on either side of the limit, and 0.02 itself counts as shown. The
        // four values alternate between hidden and shown, so each check after the first needs a
        // real change.
        EXPECT_FALSE(FillShownAt(0.019f)) << when;
        EXPECT_TRUE(FillShownAt(0.02f)) << when;
        EXPECT_FALSE(FillShownAt(0)) << when;
        EXPECT_TRUE(FillShownAt(1)) << when;
        slider->sceneObject()->SetActive(false);
        engine.Step(1.0 / 60);
        slider->sceneObject()->SetActive(true);
        engine.Step(1.0 / 60);
    }
}

}  // namespace
}  // namespace farm
