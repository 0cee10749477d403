#pragma once

namespace farm {

/// The settings page's component and the game's rebindable actions.
void RegisterSettingsComponents();

}  // namespace farm
