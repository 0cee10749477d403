// The tutorial window's pages, plain and rich, and the objects a level shows and hides.

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "TestSandbox.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tutorial/SetObjActiveOnLevel.h"
#include "tutorial/TutorialMessages.h"

namespace farm {
namespace {

// Builds a tutorial window by hand, without a scene file, and leaves it closed. A test first fills
// in the messages and options, then calls Open, so the component sees them when the window is
// activated.
class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        SceneObject::Create("PlayerData")->AddComponent<PlayerData>();
        // The flag is static and does not belong to the object made above, so it is set to a known
        // 0 before the tests compare it with 1.
        PlayerData::tutorialCompleted = 0;
        window = SceneObject::Create("Tutorial");
        // Closed before any component goes on; otherwise the tutorial could start with an empty
        // message list, which counts as completed at once.
        window->SetActive(false);
        rect = window->AddComponent<RectTransform>();
        // This layout differs from the rich page's in anchors, position and size, so a window that
        // was not put back shows up in the comparison.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.2f};
        rect->anchoredPosition = {10, 20};
        rect->sizeDelta = {300, 120};
        back = window->AddComponent<Image>();
        button = window->AddComponent<Button>();
        text = SceneObject::Create("Text", window->transform())->AddComponent<Text>();
        // The arrow is an object of its own, not a child of the window, so its visibility has to
        // be switched separately.
        SceneObject* arrowObject = SceneObject::Create("Arrow");
        arrow = arrowObject->AddComponent<RectTransform>();
        tutorial = window->AddComponent<TutorialMessages>();
        tutorial->arrowRectTr = arrow;
    }
    // Activates the window and runs one frame of 1/60 s, so work left to the first frame is done
    // before the checks.
    void Open() {
        window->SetActive(true);
        engine.Step(1.0 / 60);
    }
    // Presses the button directly, without a pointer event. The page turns within this call, which
    // is why the tests read the text straight afterwards without stepping the engine.
    void Click() { button->Press(); }

    // The sandbox is declared before the engine, so it is constructed first and destroyed last.
    // Both exist before the constructor body creates its objects.
    test::TestSandbox sandbox;
    Engine engine;
    SceneObject* window = nullptr;
    RectTransform* rect = nullptr;
    RectTransform* arrow = nullptr;
    Image* back = nullptr;
    Button* button = nullptr;
    Text* text = nullptr;
    TutorialMessages* tutorial = nullptr;
};

// The parameter is the number of pages.
class PlainPagesTest : public TutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlainPagesTest, EveryPageIsShownAndTheClickOnTheLastCompletes) {
    const int pages = GetParam();
    for (int i = 0; i < pages; ++i) tutorial->messages.push_back("page " + std::to_string(i));
    Open();
    // With 3 pages the clicks turn 0 to 1, 1 to 2, and then close the window. With 0 pages the
    // loop is skipped, so the checks below show that opening alone closed and completed it.
    for (int i = 0; i < pages; ++i) {
        ASSERT_TRUE(window->activeSelf()) << "page " << i;
        EXPECT_EQ(text->text, "page " + std::to_string(i));
        // Checked before the click on the last page too: showing that page is not enough to
        // complete the tutorial.
        EXPECT_EQ(PlayerData::tutorialCompleted, 0);
        Click();
    }
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(PlayerData::tutorialCompleted, 1);
    // A window whose kind was left at its default does not touch the towing flag.
    EXPECT_EQ(PlayerData::tutorialCompletedTow, 0);
}

// Three pages, one page, and a window with nothing to say (completed as it opens).
INSTANTIATE_TEST_SUITE_P(Pages, PlainPagesTest, ::testing::Values(3, 1, 0));

TEST_F(TutorialTest, ReopeningStartsAgainAtTheFirstPageWithOneClickHandler) {
    tutorial->messages = {"a", "b"};
    Open();
    Click();
    // Closed from outside on page "b", so the tutorial is neither completed nor at its start when
    // it opens again.
    window->SetActive(false);
    Open();
    EXPECT_EQ(text->text, "a");
    // A handler added anew at the second opening would run twice here, going from "a" past "b" and
    // closing the window.
    Click();  // one step, not two
    EXPECT_EQ(text->text, "b");
    EXPECT_TRUE(window->activeSelf());
}

// The parameter is true for a level won and false for one lost.
class LevelEndTest : public TutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelEndTest, PutsTheWindowAwayWithoutCompletingIt) {
    Session& session = *Session::Current();
    // The level has to be running first, since the assertion below needs the win or loss to be
    // accepted.
    session.StartLevel(1);
    tutorial->messages = {"a", "b"};
    Open();
    ASSERT_TRUE(GetParam() ? session.WinLevel() : session.LoseLevel("time"));
    // No frame is stepped in between, so the window has to close during the win or loss call
    // itself.
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(PlayerData::tutorialCompleted, 0);
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, LevelEndTest, ::testing::Bool(),
                         [](const auto& c) { return std::string(c.param ? "Won" : "Lost"); });

TEST_F(TutorialTest, ARichPagePointsTheArrowAndMovesTheWindowAndThePlainNextPutsItBack) {
    TutorialMessage moved;
    moved.message = "the fuel gauge";
    moved.backgroundImage = false;
    moved.enableArrow = true;
    // In order: x, y, rotation in degrees and the anchor. The window's position below has the same
    // four, then width and height: 500 by 160.
    moved.arrowPos = {40, -60, 135, {0, 1}};
    moved.customWindowPos = true;
    moved.windowPosition = {-200, 50, 10, {1, 0}, 500, 160};
    TutorialMessage plain;
    plain.message = "drive on";
    tutorial->tutMessages = {moved, plain};
    Open();
    EXPECT_EQ(text->text, "the fuel gauge");
    EXPECT_TRUE(arrow->sceneObject()->activeSelf());
    EXPECT_EQ(arrow->anchorMin, Vector2(0, 1));
    EXPECT_EQ(arrow->anchoredPosition, Vector2(40, -60));
    EXPECT_NEAR(arrow->rotation(), 135, 1e-3);
    EXPECT_EQ(rect->anchorMax, Vector2(1, 0));
    EXPECT_EQ(rect->anchoredPosition, Vector2(-200, 50));
    EXPECT_EQ(rect->sizeDelta, Vector2(500, 160));
    EXPECT_NEAR(rect->rotation(), 10, 1e-3);
    EXPECT_FALSE(back->enabled());

    // The plain page asks for no position of its own, so the window has to return to the layout
    // the fixture gave it, not keep that of the page before.
    Click();
    EXPECT_EQ(text->text, "drive on");
    EXPECT_FALSE(arrow->sceneObject()->activeSelf());
    EXPECT_EQ(rect->anchorMin, Vector2(0.5f, 0.2f));
    EXPECT_EQ(rect->anchorMax, Vector2(0.5f, 0.2f));
    EXPECT_EQ(rect->anchoredPosition, Vector2(10, 20));
    EXPECT_EQ(rect->sizeDelta, Vector2(300, 120));
    EXPECT_NEAR(rect->rotation(), 0, 1e-3);
    EXPECT_TRUE(back->enabled());

    Click();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(PlayerData::tutorialCompleted, 1);
}

TEST_F(TutorialTest, AOnceTutorialIsNotShownAgainAfterItWasCompleted) {
    tutorial->messages = {"welcome"};
    // Names the preference that records completion; the click on the last page sets it to 1.
    tutorial->oncePreference = "FreeRideTutorial";
    Open();
    Click();
    EXPECT_EQ(Preferences::GetInt("FreeRideTutorial", 0), 1);
    // Open activates the window again, so it has to close itself on finding the preference set.
    Open();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(TutorialTest, ATowingWindowCompletesTheTowingTutorialAndStaysHiddenOnceItIs) {
    tutorial->messages = {"back under the car"};
    // The kind picks which flag completion sets: here the towing one becomes 1 and the timber one
    // stays 0. That flag also keeps the window closed at the next opening, with no preference
    // named.
    tutorial->kind = TutorialKind::Tow;
    Open();
    Click();
    EXPECT_EQ(PlayerData::tutorialCompletedTow, 1);
    EXPECT_EQ(PlayerData::tutorialCompletedTimber, 0);
    Open();
    EXPECT_FALSE(window->activeSelf());
}

// Three objects and a setter whose lists are filled before the first frame. The tests choose the
// level or regime after construction, and the setter acts on it when the engine steps.
class SetObjActiveOnLevelTest : public ::testing::Test {
protected:
    SetObjActiveOnLevelTest() {
        for (const char* name : {"A", "B", "C"}) objects.push_back(SceneObject::Create(name));
        // The start is A hidden, B and C shown, so on level 1 both the showing of A and the hiding
        // of B are real changes.
        objects[0]->SetActive(false);
        setter = SceneObject::Create("Levels")->AddComponent<SetObjActiveOnLevel>();
        // Level 1 shows A and hides B; level 2 has empty entries; level 3 is past both lists.
        setter->setActiveObj = {{}, objects[0], {}};
        // Both lists are indexed by level, with entry 0 unused here. An active entry is a single
        // object, an inactive one a list, so level 2 also covers a list holding a null reference.
        setter->setInactiveObj = {{}, {{objects[1]}}, {{Ref<SceneObject>{}}}};
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (SceneObject* o : objects) shown.push_back(o->activeSelf());
        return shown;
    }

    test::TestSandbox sandbox;
    Engine engine;
    std::vector<SceneObject*> objects;
    SetObjActiveOnLevel* setter = nullptr;
};

TEST_F(SetObjActiveOnLevelTest, TheLevelsEntriesShowAndHide) {
    PlayerData::missionLevel = 1;
    engine.Step(1.0 / 60);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
}

TEST_F(SetObjActiveOnLevelTest, EmptyEntriesAndLevelsPastTheListsChangeNothing) {
    for (int level : {2, 3}) {
        PlayerData::missionLevel = level;
        // A new setter for each level gets its own first frame with that level set. Level 3 is one
        // past the last index, 2, of both lists.
        SetObjActiveOnLevel* again = SceneObject::Create("Again")->AddComponent<SetObjActiveOnLevel>();
        again->setActiveObj = setter->setActiveObj;
        again->setInactiveObj = setter->setInactiveObj;
        engine.Step(1.0 / 60);
        EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true})) << "level " << level;
    }
}

TEST_F(SetObjActiveOnLevelTest, TheFreeRideShowsItsOwnObjectAndNoLevelsOnes) {
    // Level 1 stays selected, so its entries would show A and hide B if the regime were ignored. C
    // is hidden beforehand so that showing it is visible in the result.
    PlayerData::missionLevel = 1;
    PlayerData::SetGameRegime(GameRegime::Free);
    setter->freeRideActiveObj = objects[2];
    objects[2]->SetActive(false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
}

}  // namespace
}  // namespace farm
