#pragma once
// How each model of towable car hangs on the fork: the first rule whose text the car's name
// contains wins, so a name holding both "UAZ" and "KRAZ" hangs as a UAZ. Anchors are in the local
// units of the fork and of the car's body; angles in degrees.

#include <optional>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace farm {

class ConfigurableJoint;

struct TowJointRule {
    std::string_view nameContains;
    /// Empty: the truck's standard offset.
    std::optional<Vector3> connectedAnchor;
    /// Empty: the fork's anchor is left as it is.
    std::optional<Vector3> anchor;
    bool limitAngularY = true;  // false: the car may swing freely about the vertical
    float angularXLimit = 60;   // low is its negative
    float angularZLimit = 5;
    float angularYLimit = 30;
};

/// The rules in the order they are tried.
std::span<const TowJointRule> TowJointRules();
/// The rule for a car's body name, or nullptr when none matches (the car hangs on the base set-up).
const TowJointRule* TowJointRuleFor(std::string_view carName);

/// Sets the joint up for the car whose body carries `carName`: the base (linear motion locked,
/// angular free, connected anchor at `standardOffset`) and then the car's rule.
void SetUpTowJoint(ConfigurableJoint& joint, std::string_view carName, const Vector3& standardOffset);

}  // namespace farm
