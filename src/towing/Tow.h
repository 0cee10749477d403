#pragma once
// One tip of the tow truck's fork: remembers the towable car its trigger touches.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class Tow : public Component {
public:
    static constexpr std::string_view kTypeName = "Tow";
    static constexpr std::string_view kCarTag = "CarToEvacuate";
    Ref<SceneObject> carToEvacuate;
    static void Describe(Fields<Tow>&) {}

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace farm
