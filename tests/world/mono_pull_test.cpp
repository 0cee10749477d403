/*
 * Checks an object pool that lends out scene objects by key and takes them back. Each key is a
 * child group of the pool object, holding an inactive template and perhaps some ready-made copies.
 * Pop activates a free copy or makes one, and Return frees it for the next Pop.
 */
#include "world/MonoPull.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace farm {
namespace {

class MonoPullTest : public ::testing::Test {
protected:
    MonoPullTest() {
        Log::SetConsoleEnabled(false);
        SceneObject* poolObject = SceneObject::Create("Pool");
        AddKey(poolObject, "Popup", 0);
        AddKey(poolObject, "Car", 2);
        pool = poolObject->AddComponent<MonoPull>();
        // Called once the groups are in place, as the keys come from the pool object's children.
        pool->Init();
    }
    ~MonoPullTest() override { Log::SetConsoleEnabled(true); }

    // The template goes in first, ahead of the copies, and everything starts inactive.
    static void AddKey(SceneObject* pool, const std::string& key, int prebuilt) {
        SceneObject* group = SceneObject::Create(key, pool->transform());
        SceneObject::Create(key + " template", group->transform())->SetActive(false);
        for (int i = 0; i < prebuilt; ++i)
            SceneObject::Create(key + std::to_string(i), group->transform())->SetActive(false);
    }

    Engine engine;
    LogCapture log;
    MonoPull* pool = nullptr;
};

TEST_F(MonoPullTest, AKeyWithOnlyItsTemplateGrowsAndThenReuses) {
    SceneObject* first = pool->Pop("Popup");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->parent()->name(), "Popup");
    SceneObject* second = pool->Pop("Popup");
    EXPECT_NE(second, first);
    pool->Return(first, "Popup");
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->Pop("Popup"), first);
    // Three pops made only two nodes: the returned one was reused, and the template is not
    // counted.
    EXPECT_EQ(pool->Nodes("Popup")->size(), 2u);
}

TEST_F(MonoPullTest, PopTakesTheEarliestFreeNode) {
    SceneObject* a = pool->Pop("Car");
    SceneObject* b = pool->Pop("Car");
    SceneObject* extended = pool->Pop("Car");
    EXPECT_EQ(a->name(), "Car0");
    EXPECT_EQ(b->name(), "Car1");
    pool->Return(extended, "Car");
    pool->Return(a, "Car");
    EXPECT_EQ(pool->Pop("Car"), a);  // pre-built before extended
}

TEST_F(MonoPullTest, ReturnWithoutAKeySearchesTheKeysInChildOrder) {
    SceneObject* car = pool->Pop("Car");
    pool->Return(car);
    EXPECT_FALSE(car->activeSelf());
    // The pool's own record is checked besides the object's state, because the two are kept
    // separately.
    EXPECT_FALSE((*pool->Nodes("Car"))[0].active);
    pool->Return(car);  // twice: still free and inactive
    EXPECT_FALSE(car->activeSelf());
    EXPECT_FALSE((*pool->Nodes("Car"))[0].active);
}

TEST_F(MonoPullTest, UnknownKeysAndObjectsAreLoggedAndIgnored) {
    EXPECT_EQ(pool->Pop("Tractor"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Pool has no key 'Tractor'"));
    SceneObject* stranger = SceneObject::Create("stranger");
    pool->Return(stranger);
    // An object the pool does not know must not be switched off by the failed return.
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Pool never handed out 'stranger'"));
}

}  // namespace
}  // namespace farm
