// Felling and the towable logging truck's logs: which children go with a felled tree, a tree that
// is already down, and logs that get bodies only 3 s into a coupling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "towing/CarEvacuation.h"
#include "towing/HauledLog.h"
#include "towing/ObjectBreaker.h"

namespace farm::test {
namespace {

class FellingTest : public ::testing::Test {
protected:
    FellingTest() {
        Log::SetConsoleEnabled(false);
        engine.clock().fixedDeltaTime = 0.02;
    }
    ~FellingTest() override { Log::SetConsoleEnabled(true); }
    void Seconds(double s) { engine.StepFrames(static_cast<int>(s / 0.02 + 0.5), 0.02); }
    Engine engine;
};

TEST_F(FellingTest, AFelledTreeTakesItsParentsOtherChildrenExceptThoseThatSlideIntoVisitedPlaces) {
    SceneObject* forest = SceneObject::Create("Forest");
    for (const char* n : {"A", "B", "Tree", "C", "D"}) SceneObject::Create(n, forest->transform());
    SceneObject* tree = forest->transform()->GetChild(2)->sceneObject();
    tree->SetTag("Tree");
    Add<CapsuleCollider>(tree).SetEnabled(false);
    ObjectBreaker& breaker = Add<ObjectBreaker>(SceneObject::Create("Breaker"));
    ASSERT_TRUE(breaker.Break(*tree));
    // Walking the shrinking list: A goes (index 0), the tree itself stays (now at 1), C has slid
    // into the tree's old index 2 and stays, D goes (index 3).
    std::vector<std::string> left;
    for (int i = 0; i < forest->transform()->childCount(); ++i)
        left.push_back(forest->transform()->GetChild(i)->sceneObject()->name());
    std::vector<std::string> moved;
    for (int i = 0; i < tree->transform()->childCount(); ++i)
        moved.push_back(tree->transform()->GetChild(i)->sceneObject()->name());
    EXPECT_TRUE(tree->GetComponent<CapsuleCollider>()->enabled());
    ASSERT_NE(tree->GetComponent<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(tree->GetComponent<Rigidbody>()->mass, ObjectBreaker::kTreeMass);
    EXPECT_EQ(left, (std::vector<std::string>{"B", "Tree", "C"}));
    EXPECT_EQ(moved, (std::vector<std::string>{"A", "D"}));
    EXPECT_FALSE(breaker.Break(*tree)) << "a tree that is down already changes nothing";
    Seconds(5.1);
    EXPECT_EQ(tree->GetComponent<Rigidbody>(), nullptr);  // it lies where it fell
}

TEST_F(FellingTest, LogsOnACoupledLoggingTruckGetBodiesOnlyAfterThreeSeconds) {
    SceneObject* truck = SceneObject::Create("BrokenLoggingTruck");
    Add<Rigidbody>(truck).isKinematic = true;
    CarEvacuation& ce = Add<CarEvacuation>(truck);
    SceneObject* logObject = SceneObject::Create("Log0", truck->transform());
    LogKostil& kostil = Add<LogKostil>(truck);
    kostil.logGameobjects = {logObject};
    Seconds(0.1);
    ce.ChangeState(EvacuationState::Coupled);
    Seconds(2.5);
    ce.ChangeState(EvacuationState::Decoupled);  // let go before 3 s
    Seconds(1);
    EXPECT_EQ(logObject->GetComponent<Rigidbody>(), nullptr);
    ce.ChangeState(EvacuationState::Coupled);
    Seconds(3.2);
    ASSERT_NE(logObject->GetComponent<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(logObject->GetComponent<Rigidbody>()->mass, 300);
    EXPECT_TRUE(kostil.logsWithRigidbody);
    ce.ChangeState(EvacuationState::Decoupled);
    Seconds(0.1);
    EXPECT_FALSE(kostil.logsWithRigidbody);
    EXPECT_EQ(logObject->GetComponent<Rigidbody>(), nullptr);
}

}  // namespace
}  // namespace farm::test
