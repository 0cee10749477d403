#pragma once
// A part of the player's vehicle that presses into soft ground (a tyre's contact patch): soft
// ground within reach of it sinks (see Deformable).

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace farm {

class Deformer : public Component {
public:
    static constexpr std::string_view kTypeName = "Deformer";
    /// The deformer's own radius, taken off every distance to it.
    float spacing = 0;
    /// When set, the deformer presses whether or not it moved since the last frame.
    bool ignoreTransformed = true;
    static void Describe(Fields<Deformer>& f) {
        f("spacing", &Deformer::spacing)("ignoreTransformed", &Deformer::ignoreTransformed);
    }

    virtual float Spacing() const { return spacing; }
    virtual void SetSpacing(float value) { spacing = value; }
    /// Moved, turned or scaled since the last frame, or told to press regardless.
    bool Transformed() const { return _transformed || ignoreTransformed; }

    void Update() override;

private:
    Vector3 _lastPosition{0, 0, 0}, _lastScale{1, 1, 1};
    Quaternion _lastRotation{1, 0, 0, 0};
    bool _transformed = false;
};

}  // namespace farm
