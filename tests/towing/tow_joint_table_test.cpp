// The tow joint for each model of car: anchors, locked and limited motions and limits, by name.

#include <gtest/gtest.h>

#include <optional>

#include "CaseNames.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ConfigurableJoint.h"
#include "towing/TowJointTable.h"

namespace farm::test {
namespace {

using M = ConfigurableJointMotion;

// The four motions that differ between the rows. Linear x and z are left out because the test
// expects both locked, whether or not a rule matches the name.
struct Motions {
    M y, angularX, angularY, angularZ;
};
const Motions kAllLimited{M::Limited, M::Limited, M::Limited, M::Limited};
const Motions kFreeYaw{M::Limited, M::Limited, M::Free, M::Limited};
const Motions kUntouched{M::Locked, M::Free, M::Free, M::Free};  // a joint's motions as added

// Largest turn about each axis, symmetric for x: 60 stands for a low limit of -60 and a high one
// of 60. A 0 beside a free motion is a filler that the test does not compare.
struct Limits {
    float x, y, z;
};

struct JointCase {
    const char* carName;
    Vector3 connectedAnchor;
    Vector3 anchor;
    Motions motions;
    Limits limits;
};

// The connected anchor handed to SetUpTowJoint as the fallback. The names that match no rule are
// expected to end up with it.
const Vector3 kStandard{0, 1, 6};
const Vector3 kUnchanged{0.25f, 0.5f, 0.75f};  // what the fork's anchor was before

class TowJointTableTest : public ::testing::TestWithParam<JointCase> {
protected:
    Engine engine;
};

TEST_P(TowJointTableTest, SetsTheJointUpForTheModelItsNameContains) {
    const JointCase& c = GetParam();
    SceneObject* hand = SceneObject::Create("CarHand");
    ConfigurableJoint* joint = hand->AddComponent<ConfigurableJoint>();
    ASSERT_NE(joint, nullptr);
    // A value unlike any anchor in the cases, so a rule that sets no anchor shows as this one
    // kept, and a zero vector written in its place would fail.
    joint->anchor = kUnchanged;
    SetUpTowJoint(*joint, c.carName, kStandard);
    EXPECT_EQ(joint->xMotion, M::Locked);
    EXPECT_EQ(joint->zMotion, M::Locked);
    EXPECT_EQ(joint->yMotion, c.motions.y);
    EXPECT_EQ(joint->angularXMotion, c.motions.angularX);
    EXPECT_EQ(joint->angularYMotion, c.motions.angularY);
    EXPECT_EQ(joint->angularZMotion, c.motions.angularZ);
    EXPECT_FALSE(joint->autoConfigureConnectedAnchor);
    EXPECT_EQ(joint->axis, Vector3(1, 0, 0));
    EXPECT_EQ(joint->secondaryAxis, Vector3(0, 1, 0));
    EXPECT_EQ(joint->connectedAnchor, c.connectedAnchor);
    EXPECT_EQ(joint->anchor, c.anchor);
    // Names without a rule keep the free motions of a new joint, so their limits, drive and
    // preprocessing are not checked.
    if (c.motions.angularX == M::Limited) {
        EXPECT_FLOAT_EQ(joint->lowAngularXLimit.limit, -c.limits.x);
        EXPECT_FLOAT_EQ(joint->highAngularXLimit.limit, c.limits.x);
        EXPECT_FLOAT_EQ(joint->angularZLimit.limit, c.limits.z);
        EXPECT_EQ(joint->yDrive, (JointDrive{50, 5, 0}));
        EXPECT_FALSE(joint->enablePreprocessing);
        EXPECT_EQ(joint->highAngularXLimit.bounciness, 0);
    }
    // Checked apart from x, since the logging truck and the harvester have a limited x but a free
    // yaw, and their y of 0 is no expected limit.
    if (c.motions.angularY == M::Limited) {
        EXPECT_FLOAT_EQ(joint->angularYLimit.limit, c.limits.y);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Models, TowJointTableTest,
    ::testing::Values(
        JointCase{"FuelTruckKamaz",     {0, 1.5f, 7},     kUnchanged,     kAllLimited, {60, 30, 5}},
        JointCase{"BrokenLoggingTruck", {0, 0, 8.96f},    {0, -1.99f, 0}, kFreeYaw,    {60, 0, 5}},
        JointCase{"HarvesterTo",        {0, 2.34f, 8.2f}, kUnchanged,     kFreeYaw,    {60, 0, 5}},
        JointCase{"BrokenUAZ",          {0, 2.34f, 6.6f}, kUnchanged,     kAllLimited, {60, 30, 5}},
        JointCase{"BrokenKRAZ",         {0, 1, 7},        kUnchanged,     kAllLimited, {60, 30, 5}},
        JointCase{"TowKirovets",        {0, 2.9f, 9},     kUnchanged,     kAllLimited, {70, 30, 5}},
        // Tried in table order: the UAZ row comes before the KRAZ row.
        JointCase{"KRAZ_UAZ",           {0, 2.34f, 6.6f}, kUnchanged,     kAllLimited, {60, 30, 5}},
        // Names are compared as they are written.
        JointCase{"uaz",                kStandard,        kUnchanged,     kUntouched,  {0, 0, 0}},
        JointCase{"Sedan",              kStandard,        kUnchanged,     kUntouched,  {0, 0, 0}}));
// clang-format on

}  // namespace
}  // namespace farm::test
