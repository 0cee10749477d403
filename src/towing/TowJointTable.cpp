/*
 * Holds the table of joint settings by car model and applies it to a joint. SetUpTowJoint first
 * writes a base that suits any car, then looks for a rule by name and overwrites parts of that
 * base. The table's order decides between rules that both match.
 */
#include "towing/TowJointTable.h"

#include <array>

#include "platform/physics/ConfigurableJoint.h"

namespace farm {
namespace {

// (0, 1.5, 7) is the fuel truck's own offset, kept with its rule.
constexpr std::array kRules{
    TowJointRule{"FuelTruckKamaz", Vector3(0, 1.5f, 7), std::nullopt, true, 60, 5, 30},
    TowJointRule{"LoggingTruck", Vector3(0, 0, 8.96f), Vector3(0, -1.99f, 0), false, 60, 5, 0},
    TowJointRule{"HarvesterTo", Vector3(0, 2.34f, 8.2f), std::nullopt, false, 60, 5, 0},
    TowJointRule{"UAZ", Vector3(0, 2.34f, 6.6f), std::nullopt, true, 60, 5, 30},
    TowJointRule{"KRAZ", Vector3(0, 1, 7), std::nullopt, true, 60, 5, 30},
    TowJointRule{"TowKirovets", Vector3(0, 2.9f, 9), std::nullopt, true, 70, 5, 30},
};

SoftJointLimit Limit(float degrees) {
    return SoftJointLimit{degrees, 0, 0};
}

}  // namespace

std::span<const TowJointRule> TowJointRules() {
    return kRules;
}

// The match is a case-sensitive search anywhere in the name: "Old UAZ 2" finds the UAZ rule, while
// "Uaz" finds none.
const TowJointRule* TowJointRuleFor(std::string_view carName) {
    for (const TowJointRule& rule : kRules)
        if (carName.find(rule.nameContains) != std::string_view::npos) return &rule;
    return nullptr;
}

void SetUpTowJoint(ConfigurableJoint& joint, std::string_view carName, const Vector3& standardOffset) {
    using M = ConfigurableJointMotion;
    joint.xMotion = joint.yMotion = joint.zMotion = M::Locked;
    joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = M::Free;
    joint.axis = Vector3(1, 0, 0);
    joint.secondaryAxis = Vector3(0, 1, 0);
    // Automatic anchoring is switched off so that the connected anchor written next is the one
    // used.
    joint.autoConfigureConnectedAnchor = false;
    joint.connectedAnchor = standardOffset;
    const TowJointRule* rule = TowJointRuleFor(carName);
    // A car without a rule keeps the base: held at the standard offset but free to turn about all
    // three axes.
    if (!rule) return;
    if (rule->connectedAnchor) joint.connectedAnchor = *rule->connectedAnchor;
    if (rule->anchor) joint.anchor = *rule->anchor;
    joint.yMotion = M::Limited;
    joint.angularXMotion = joint.angularZMotion = M::Limited;
    // LoggingTruck and HarvesterTo leave this axis free; their stored Y limit of 0 is therefore
    // not applied.
    joint.angularYMotion = rule->limitAngularY ? M::Limited : M::Free;
    // The low limit is the negative of the high one, so 70 in the TowKirovets rule allows -70 to
    // 70 degrees.
    joint.lowAngularXLimit = Limit(-rule->angularXLimit);
    joint.highAngularXLimit = Limit(rule->angularXLimit);
    joint.angularZLimit = Limit(rule->angularZLimit);
    if (rule->limitAngularY) joint.angularYLimit = Limit(rule->angularYLimit);
    // The drive's force is 0: the spring is written down but holds nothing.
    joint.yDrive = JointDrive{50, 5, 0};
    joint.linearLimit.bounciness = 0;
    joint.linearLimit.contactDistance = 0;
    joint.enablePreprocessing = false;
}

}  // namespace farm
