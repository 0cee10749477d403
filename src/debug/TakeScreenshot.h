#pragma once
// The screenshot key, for developers: F9 writes the next free screenshotN.png (N from 1) into the
// working folder, or says why it cannot.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class TakeScreenshot : public Component {
public:
    static constexpr std::string_view kTypeName = "TakeScreenshot";

    int screenshotCount = 0;
    /// Where the pictures go; empty: the working folder.
    std::string folder;

    static void Describe(Fields<TakeScreenshot>& f) { f("folder", &TakeScreenshot::folder); }

    void Update() override;

    /// Counts on from screenshotCount to the first number with no file in `where`; the file's path.
    std::filesystem::path NextFreePath(const std::filesystem::path& where);
    /// Takes the next picture (the key's action); false, with a warning, when the folder takes none.
    bool Capture();
};

}  // namespace farm
