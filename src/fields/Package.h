#pragma once
// A hay bale or feed sack: remembers where it rested, and goes back there (hidden) once the feed
// mixer has taken it in.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class Package final : public Component {
public:
    static constexpr std::string_view kTypeName = "Package";
    static void Describe(Fields<Package>&) {}

    void Start() override;
    /// Back to its resting place and parent, and deactivated.
    void ResetState();

private:
    Vector3 _defaultPosition{0, 0, 0};
    Ref<Transform> _defaultParent;
};

}  // namespace farm
