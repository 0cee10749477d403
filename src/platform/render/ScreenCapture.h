#pragma once
// Screenshots (the debug key): a request the window app fulfils after the frame is drawn.

#include <string>

namespace farm {

class ScreenCapture {
public:
    /// Without a window (the headless runner) this logs that no picture can be taken.
    static void CaptureScreenshot(const std::string& path);
};

}  // namespace farm
