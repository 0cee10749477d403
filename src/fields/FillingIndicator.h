#pragma once
// A percentage sign over a container that turns to face the camera now and then: every couple of
// seconds near it, every ten or so far away, at periods drawn per sign so they do not all turn in
// the same frame.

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
    Ref<Camera> firstPersonCharCamera;
    Ref<Transform> cameraTransform, objectTransform, playerPerson;
    static void Describe(Fields<FillingIndicator>& f) {
        f("firstPersonCharCamera", &FillingIndicator::firstPersonCharCamera);
    }

    void Start() override;
    /// Turns the sign the way the camera looks; returns the distance between them.
    float FaceCamera();

private:
    Routine FaceCameraNowAndThen();
    Transform* ActiveCamera() const;
};

}  // namespace farm
