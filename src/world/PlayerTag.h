#pragma once
// Whether a collider belongs to something with a tag: its own object's, or that of the body it
// moves with (a vehicle's parts carry no tag of their own).

#include <string_view>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace farm {

inline constexpr std::string_view kPlayerTag = "Player";

inline bool IsTagged(const Collider& collider, std::string_view tag) {
    if (collider.CompareTag(tag)) return true;
    const Rigidbody* body = collider.attachedRigidbody();
    return body && body->CompareTag(tag);
}

}  // namespace farm
