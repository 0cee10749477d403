#pragma once
// A target marker (a level's ring, a task's pad) hides while the player stands in it and shows
// again once the player has left: the trigger volume of its object says where "in" is.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace farm {

class PlayerCloseToTarget final : public Component {
public:
    static constexpr std::string_view kTypeName = "PlayerCloseToTarget";
    static void Describe(Fields<PlayerCloseToTarget>&) {}

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Show(bool shown);

    Ref<MeshRenderer> _renderer;
    // The player's colliders inside: a vehicle and its walker, or a vehicle's several parts.
    int _inside = 0;
};

}  // namespace farm
