#pragma once

namespace farm {

/// Registers the widget components (Canvas, RectTransform, Text, Image, Button, Slider, Scrollbar,
/// EventTrigger, Joystick) for scene data.
void RegisterUiComponents();

}  // namespace farm
