#pragma once
// A flat picture in the world (a far tree, a sign) that turns to face the way the camera looks,
// not every frame but at a low rate: every 0.7 to 1.7 seconds while the camera is within 90 m, every
// 10 to 13 seconds beyond, each billboard with its own periods drawn at its start. While the player
// walks it faces the walker's eyes, else the main camera.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class BillboardSprite final : public Component {
public:
    static constexpr std::string_view kTypeName = "BillboardSprite";
    static constexpr float kNearDistance = 90;

    /// The walker's eyes; faced while the walker is out (its object active).
    Ref<Transform> firstPersonCharCamera;
    /// Turns about the vertical only, so a tree or a sign stands up straight under a camera that
    /// looks down on it; off, its forward axis takes the camera's whole.
    bool upright = true;
    static void Describe(Fields<BillboardSprite>& f) {
        f("firstPersonCharCamera", &BillboardSprite::firstPersonCharCamera)("upright",
                                                                            &BillboardSprite::upright);
    }

    /// The camera faced now: the walker's eyes while on foot, else the main camera (nullptr without one).
    Transform* ViewCamera() const;
    /// Turns the object to the camera's forward axis now.
    void Align(const Transform& camera);
    /// The wait after an alignment with the camera `distance` metres away.
    float WaitAfter(float distance) const { return distance < kNearDistance ? _shortWait : _longWait; }
    float shortWait() const { return _shortWait; }
    float longWait() const { return _longWait; }

    void Start() override;

private:
    Routine Alignment();

    float _shortWait = 0.7f;
    float _longWait = 10;
};

}  // namespace farm
