#pragma once
// A rope drawn between two points; it shows only while they are at most 5 m apart.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class LineRenderer;

class Rope : public Component {
public:
    static constexpr std::string_view kTypeName = "Rope";
    static constexpr float kShownWithin = 5;
    Ref<Transform> startPosition, endPosition;
    float width = 0.05f;
    static void Describe(Fields<Rope>& f);

    /// Hides the line for good (a lost log ends the level).
    void Hide();

    void Awake() override;
    void Update() override;

private:
    Ref<LineRenderer> _lr;
    bool _hidden = false;
};

}  // namespace farm
