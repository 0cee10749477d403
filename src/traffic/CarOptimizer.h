#pragma once
// Gathers agents placed in the scene under one parent, with the player's vehicle: on its first
// frame it fills its arrays, and then does nothing more (the spawner keeps the far ones away).

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class CarAI;
class SceneObject;
class Transform;

class CarOptimizer : public Component {
public:
    static constexpr std::string_view kTypeName = "CarOptimizer";
    Ref<Transform> player;
    std::vector<Ref<Transform>> children;
    std::vector<Ref<SceneObject>> childrenGameobjecs;
    std::vector<Ref<CarAI>> carAI;
    static void Describe(Fields<CarOptimizer>&) {}
    void Start() override;
};

}  // namespace farm
