#pragma once

namespace farm {

/// The menu scene's components.
void RegisterMenuComponents();

}  // namespace farm
