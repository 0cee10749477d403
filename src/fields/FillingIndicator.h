#pragma once
// A percentage sign over a container that turns to face the camera now and then: every couple of
// seconds near it, every ten or so far away, at periods drawn per sign so they do not all turn in
// the same frame. Each frame it is sized by its distance from the camera, so it takes the same room
// on screen from close up out to well beyond the chase camera: it never fills the view of a driver
// beside it, and stays readable across the yard.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace farm {

class FillingIndicator final : public Component {
public:
    static constexpr std::string_view kTypeName = "FillingIndicator";
    static constexpr float kNearDistance = 90;
    /// At this distance the sign has its authored size: some 30 pixels tall on a 720 line screen.
    static constexpr float kAuthoredSizeDistance = 25;
    /// Its size keeps to its room on screen between these shares of the authored size.
    static constexpr float kSmallestScale = 0.1f, kLargestScale = 2.0f;
    Ref<Camera> firstPersonCharCamera;
    Ref<Transform> cameraTransform, objectTransform, playerPerson;
    /// How far it may grow far off; signs standing close together grow less, so they never run
    /// into each other seen from across the yard.
    float largestScale = kLargestScale;
    static void Describe(Fields<FillingIndicator>& f) {
        f("firstPersonCharCamera", &FillingIndicator::firstPersonCharCamera);
        f("largestScale", &FillingIndicator::largestScale);
    }

    void Start() override;
    void LateUpdate() override;
    /// Turns the sign the way the camera looks; returns the distance between them.
    float FaceCamera();
    /// Sizes the sign for its distance from the camera.
    void KeepScreenSize();

private:
    Routine FaceCameraNowAndThen();
    Transform* ActiveCamera() const;
    Vector3 _authoredScale{1, 1, 1};
};

}  // namespace farm
