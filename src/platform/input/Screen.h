#pragma once
// Size of the window in pixels, as the window app reports it (InputSystem::SetScreenSize).
// 1280 x 720 until told otherwise, so headless runs have a screen too.

namespace farm {

class Screen {
public:
    static int width();
    static int height();
};

}  // namespace farm
