#include "GameSceneFixture.h"
#include "feedback/LevelSteps.h"
#include "fields/FieldsController.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace farm::test {
namespace {

// A mission level's task text follows its steps: each names what comes next once the step
// before is done, and nothing done out of turn skips one.
class LevelStepsTest : public GameSceneTest {
protected:
    std::string TaskText() const {
        SceneObject* panel = FindObject("/GameCanvas/TaskPanel");
        const Text* text = panel ? panel->GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->text : "";
    }
    /// The level's step texts, in order.
    std::vector<std::string> StepTexts(int level) const {
        std::vector<std::string> out;
        for (const LevelStep& step : FindObjectOfType<LevelSteps>()->steps)
            if (step.level == level) out.push_back(step.text);
        return out;
    }
    /// Backs the tractor up to the trailer's drawbar where it stands and presses couple.
    void CoupleTheTractorTo(const char* trailer) {
        SceneObject* towed = FindObject(trailer);
        ASSERT_NE(towed, nullptr) << trailer;
        const auto* joint = towed->GetComponent<ConfigurableJoint>();
        Transform* tractor = gm->playerTransform();
        tractor->SetPositionAndRotation(towed->transform()->TransformPoint(joint->anchor) -
                                            towed->transform()->rotation() * joint->connectedAnchor,
                                        towed->transform()->rotation());
        tractor->sceneObject()->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
        engine.StepFrames(5);
        Button* couple = gm->fieldsController->plugUnplugInstrument.Get();
        ASSERT_TRUE(couple->sceneObject()->activeSelf()) << "the tractor stands at the drawbar";
        couple->onClick.Invoke();
        engine.StepFrames(2);
    }
};

TEST_F(LevelStepsTest, CouplingTheTrailerThenBuyingTheFeedEachNameTheNextStep) {
    ASSERT_NE(StartMission(17), nullptr);
    engine.StepSeconds(1);
    const std::vector<std::string> steps = StepTexts(17);
    ASSERT_EQ(steps.size(), 2u);
    const std::string levelText = TaskText();
    ASSERT_FALSE(levelText.empty());
    gm->taskController->IncrementItem(ItemType::FeedBought, 1);  // out of turn: nothing skips
    EXPECT_EQ(TaskText(), levelText);
    CoupleTheTractorTo("PricepContainer");
    EXPECT_EQ(TaskText(), steps[0]);
    gm->taskController->IncrementItem(ItemType::FeedBought, 1);
    EXPECT_EQ(TaskText(), steps[1]);
}

TEST_F(LevelStepsTest, AFelledTreeSendsTheLoggerToTheRing) {
    ASSERT_NE(StartMission(11), nullptr);
    engine.StepSeconds(1);
    SceneObject* canvas = FindObject("LoggingCanvas");
    ASSERT_NE(canvas, nullptr);
    Transform* felled = canvas->transform()->Find("TreeDown");  // no button to see: a felled tree clicks it
    ASSERT_NE(felled, nullptr);
    felled->sceneObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(TaskText(), StepTexts(11).at(0));
}

TEST_F(LevelStepsTest, TheFreeRideHasNoStepsToFollow) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1);
    const std::string before = TaskText();
    CoupleTheTractorTo("PricepContainer");
    EXPECT_EQ(TaskText(), before);
}

}  // namespace
}  // namespace farm::test
