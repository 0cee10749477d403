#include "InputScript.h"

#include "DrivenVehicleJson.h"
#include "game/GameSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace farm::test {
namespace {

constexpr const char* kNextVehicle = "/GameCanvas/CommonGUI/NextCarButton";

class InputScriptTest : public GameSceneTest {
protected:
    /// Plays frame by frame until `until` seconds into the run, feeding the script before each
    /// frame as the runner does.
    bool Play(InputScript& script, double until, std::string& error) {
        EventSystem::current();
        if (!start) start = engine.clock().unscaledTime;
        while (engine.clock().unscaledTime - *start < until - 1.0 / 120) {
            if (!script.Feed(engine.clock().unscaledTime - *start, engine.Service<InputSystem>(), error))
                return false;
            engine.Step(1.0 / 60);
        }
        return true;
    }
    std::optional<double> start;
    CarType Driven() const { return gm->playerCar()->type; }
};

TEST_F(InputScriptTest, APressClicksTheButtonAtItsTime) {
    StartGame(GameRegime::Free);
    InputScript script({{kNextVehicle, 0.5}, {kNextVehicle, 1.0}}, {});
    std::string error;
    ASSERT_TRUE(Play(script, 0.4, error)) << error;
    EXPECT_EQ(Driven(), CarType::Traktor);
    ASSERT_TRUE(Play(script, 0.6, error)) << error;
    EXPECT_EQ(Driven(), CarType::Harvester);
    ASSERT_TRUE(Play(script, 1.1, error)) << error;
    EXPECT_EQ(Driven(), CarType::JCB);
}

TEST_F(InputScriptTest, AHiddenOrUnclickableButtonDoesNothing) {
    StartGame(GameRegime::Free);
    SceneObject* next = FindObjectAtPath(kNextVehicle);
    ASSERT_NE(next, nullptr);
    std::string error;
    next->GetComponent<Button>()->SetInteractable(false);
    InputScript unclickable({{kNextVehicle, 0}}, {});
    ASSERT_TRUE(Play(unclickable, 0.1, error)) << error;
    EXPECT_EQ(Driven(), CarType::Traktor);

    next->GetComponent<Button>()->SetInteractable(true);
    next->SetActive(false);
    InputScript hidden({{kNextVehicle, 0}}, {});
    start.reset();
    ASSERT_TRUE(Play(hidden, 0.1, error)) << error;
    EXPECT_EQ(Driven(), CarType::Traktor);
}

TEST_F(InputScriptTest, APathThatNamesNoButtonIsAnError) {
    StartGame(GameRegime::Free);
    for (const char* path : {"/GameCanvas/NoSuchButton", "/GameCanvas/CommonGUI", "NoRoot/Next"}) {
        InputScript script({{path, 0.2}}, {});
        std::string error;
        start.reset();
        EXPECT_FALSE(Play(script, 0.5, error)) << path;
        EXPECT_NE(error.find(std::string("'") + path + "'"), std::string::npos) << error;
    }
}

TEST_F(InputScriptTest, AHeldKeyDrivesThroughTheInputLayerAndIsLetGo) {
    StartGame(GameRegime::Free);
    std::string error;
    InputScript script({}, {{"W", 0.5, 3.5}});
    ASSERT_TRUE(Play(script, 1.0, error)) << error;
    EXPECT_TRUE(Input::GetKey("w"));
    const Vector3 from = gm->playerTransform()->position();
    ASSERT_TRUE(Play(script, 4.0, error)) << error;
    EXPECT_FALSE(Input::GetKey("w"));
    EXPECT_GT(glm::length(gm->playerTransform()->position() - from), 5.0f);
}

TEST_F(InputScriptTest, TheDrivenVehicleIsDumpedWithItsPlaceAndSpeed) {
    EXPECT_TRUE(DrivenVehicleJson().is_null());  // no game scene
    StartGame(GameRegime::Free);
    gm->ChooseCar(CarType::JCB);
    const nlohmann::json driven = DrivenVehicleJson();
    EXPECT_EQ(driven["type"], "JCB");
    const Vector3 p = gm->playerTransform()->position();
    EXPECT_EQ(driven["position"], nlohmann::json({p.x, p.y, p.z}));
    EXPECT_TRUE(driven["speed"].is_number());
}

}  // namespace
}  // namespace farm::test
