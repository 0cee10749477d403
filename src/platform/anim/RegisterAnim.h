#pragma once

namespace farm {

/// Registers the animation components (Animator) for scene data.
void RegisterAnimComponents();

}  // namespace farm
