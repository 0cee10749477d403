// The felling level in the bundled game scene: its ring shows only once a tree is down, a felled
// trunk takes its own stand's crown and rope zone along and leaves the other trees standing.

#include <string>

#include "../game/MissionLevelFixture.h"
#include "platform/core/Find.h"
#include "platform/physics/Rigidbody.h"
#include "tasks/TaskController.h"
#include "towing/ObjectBreaker.h"

namespace farm::test {
namespace {

class FellingLevelTest : public MissionLevelTest {
protected:
    void Play(const char* levelName) {
        PlayerData::missionLevel = LevelNamed(levelName);
        StartGame(GameRegime::Missions);
        engine.Step(1.0 / 60);
    }
    SceneObject* Ring() const { return gm->taskController->currentTask.position->sceneObject(); }
};

TEST_F(FellingLevelTest, TheRingShowsOnceATreeIsDownAndOnlyThatTreeFalls) {
    Play("Felling");
    ASSERT_FALSE(Ring()->activeInHierarchy());
    SceneObject* stand = FindObject("/Forest/Tree3");
    ASSERT_NE(stand, nullptr);
    SceneObject* trunk = stand->transform()->Find("Trunk")->sceneObject();
    Transform* forest = stand->parent()->transform();
    const int trees = forest->childCount();
    ObjectBreaker* breaker = FindObjectOfType<ObjectBreaker>();
    ASSERT_NE(breaker, nullptr);
    ASSERT_TRUE(breaker->Break(*trunk));
    EXPECT_TRUE(Ring()->activeInHierarchy());
    EXPECT_EQ(forest->childCount(), trees);
    // The stand's list shrinks as parts go: its hidden log slides into a visited place and stays.
    for (const char* part : {"Model", "TreeRopeZone"})
        EXPECT_NE(trunk->transform()->Find(part), nullptr) << part;
    EXPECT_NE(trunk->GetComponent<Rigidbody>(), nullptr);
}

TEST_F(FellingLevelTest, ATreeFelledInAnotherLevelShowsNoRing) {
    const std::string levelPath = "/Levels/Level" + std::to_string(LevelNamed("Felling"));
    Play("Timber run");
    Transform* gate = FindObject(levelPath)->transform()->Find("Gate");
    ASSERT_NE(gate, nullptr);
    ObjectBreaker* breaker = FindObjectOfType<ObjectBreaker>();
    ASSERT_NE(breaker, nullptr);
    ASSERT_TRUE(breaker->Break(*FindObject("/Forest/Tree3")->transform()->Find("Trunk")->sceneObject()));
    EXPECT_FALSE(gate->Find("Finish")->sceneObject()->activeInHierarchy());
}

}  // namespace
}  // namespace farm::test
