#pragma once
// A barrier or a gate: its arm (a boom on a post, a gate's leaf on its hinge) swings open when the
// player drives into the trigger volume round it and closes behind once the last one has left. The
// arm's collider moves with it, so a closed barrier stops a vehicle and an open one lets it by.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class OpenCloseBarrier final : public Component {
public:
    static constexpr std::string_view kTypeName = "OpenCloseBarrier";
    /// What swings; closed as the scene places it.
    Ref<Transform> arm;
    /// The arm's local angles when open (degrees).
    Vector3 openAngles{0, 0, 80};
    /// From closed to open, or back.
    float swingSeconds = 1.2f;
    /// Tags of what opens it (a collider's own object's or its body's).
    std::vector<std::string> openFor{"Player"};
    static void Describe(Fields<OpenCloseBarrier>& f) {
        using B = OpenCloseBarrier;
        f("arm", &B::arm)("openAngles", &B::openAngles)("swingSeconds", &B::swingSeconds)("openFor",
                                                                                          &B::openFor);
    }

    /// 0 closed, 1 open.
    float openShare() const { return _share; }
    /// Whether something that opens it is inside.
    bool opening() const { return _inside > 0; }

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// The arm's pose as the scene placed it is the closed one.
    void TakeClosedPose();
    bool OpensFor(const Collider& other) const;
    void SwingTo(float share);
    void Trace(std::string_view what, const Collider& other) const;

    Quaternion _closed{1, 0, 0, 0};
    Quaternion _open{1, 0, 0, 0};
    float _share = 0;
    int _inside = 0;
    bool _posed = false;
};

}  // namespace farm
