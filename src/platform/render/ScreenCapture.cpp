/*
 * Passes a screenshot request to the graphics backend if one is set, and otherwise only logs that
 * nothing was taken.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"

namespace farm {

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    if (GraphicsBackend* backend = Graphics::backend()) {
        backend->CaptureScreenshot(path);
        return;
    }
    Log::Info("Screenshot '" + path + "' not taken: there is no window to capture");
}

}  // namespace farm
