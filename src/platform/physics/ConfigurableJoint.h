#pragma once
// A joint between the body on this object and `connectedBody` (or the world when none), with each
// of the six axes locked, limited or free. The joint frame: x along `axis`, y along
// `secondaryAxis`, at `anchor` (local to this object) and `connectedAnchor` (local to the
// connected body's object, or a world point without one). Angles are degrees. The rest pose is the
// bodies' placement when the joint is (re)connected. Any change, including a new connected body,
// takes effect at the next physics step.

#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"  // reference fields pick their target through it

namespace farm {

class Rigidbody;

namespace detail {
struct PhysicsInternals;
}

enum class ConfigurableJointMotion { Locked, Limited, Free };
constexpr auto EnumNames(ConfigurableJointMotion) {
    return std::array{std::pair{ConfigurableJointMotion::Locked, "Locked"},
                      std::pair{ConfigurableJointMotion::Limited, "Limited"},
                      std::pair{ConfigurableJointMotion::Free, "Free"}};
}

struct SoftJointLimit {
    float limit = 0;            // metres for the linear limit, degrees for angular ones
    float bounciness = 0;       // 0..1
    float contactDistance = 0;  // kept for scene data; the solver works without it
    static void Describe(Fields<SoftJointLimit>& f) {
        f("limit", &SoftJointLimit::limit)("bounciness", &SoftJointLimit::bounciness)(
            "contactDistance", &SoftJointLimit::contactDistance);
    }
    bool operator==(const SoftJointLimit&) const = default;
};

/// A spring towards the rest pose along one axis. A maximum force of 0 switches it off.
struct JointDrive {
    float positionSpring = 0;  // N/m
    float positionDamper = 0;  // N s/m
    float maximumForce = std::numeric_limits<float>::max();
    static void Describe(Fields<JointDrive>& f) {
        f("positionSpring", &JointDrive::positionSpring)("positionDamper", &JointDrive::positionDamper)(
            "maximumForce", &JointDrive::maximumForce);
    }
    bool operator==(const JointDrive&) const = default;
};

class ConfigurableJoint final : public Component {
public:
    static constexpr std::string_view kTypeName = "ConfigurableJoint";
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0, 0, 0};
    Vector3 connectedAnchor{0, 0, 0};
    /// When set, the connected anchor is placed under the anchor whenever the joint connects.
    bool autoConfigureConnectedAnchor = true;
    Vector3 axis{1, 0, 0};
    Vector3 secondaryAxis{0, 1, 0};
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit;        // the same distance on every limited linear axis
    SoftJointLimit lowAngularXLimit;   // degrees, usually negative
    SoftJointLimit highAngularXLimit;  // degrees
    SoftJointLimit angularYLimit;      // +/- degrees; at most 89 (the solver's middle axis)
    SoftJointLimit angularZLimit;      // +/- degrees
    JointDrive yDrive;
    bool enablePreprocessing = true;  // kept for scene data; the solver has no such pass
    static void Describe(Fields<ConfigurableJoint>& f);

    /// World position of the anchor.
    Vector3 worldAnchor() const;
    /// Whether the joint holds its bodies now (false before the first physics step, without a
    /// body on this object, or with the connected body gone).
    bool connected() const { return _connected; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsInternals;
    int _slot = -1;
    bool _connected = false;
};

}  // namespace farm
