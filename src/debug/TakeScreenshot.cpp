/*
 * Polls the key each update and, on a press, checks the folder before choosing a name, so a
 * refused picture uses up no number.
 */
#include "debug/TakeScreenshot.h"

#include <unistd.h>

#include <system_error>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenCapture.h"

namespace farm {

void TakeScreenshot::Update() {
    if (Input::GetKeyDown("f9")) Capture();
}

std::filesystem::path TakeScreenshot::NextFreePath(const std::filesystem::path& where) {
    std::filesystem::path path;
    std::error_code error;
    // The count rises before the test: from 0, with pictures 1 and 2 present, the result is number
    // 3 and the next search starts at 4. A failed existence check counts as free, which ends the
    // loop.
    do {
        ++screenshotCount;
        path = where / ("screenshot" + std::to_string(screenshotCount) + ".png");
    } while (std::filesystem::exists(path, error));
    return path;
}

bool TakeScreenshot::Capture() {
    std::error_code error;
    const std::filesystem::path where =
        folder.empty() ? std::filesystem::current_path(error) : std::filesystem::path(folder);
    if (error || ::access(where.c_str(), W_OK) != 0) {
        Log::Warning("Screenshot not taken: the folder '" + where.string() + "' is not writable");
        return false;
    }
    const std::filesystem::path path = NextFreePath(where);
    ScreenCapture::CaptureScreenshot(path.string());
    return true;
}

}  // namespace farm
