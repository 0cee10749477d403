#pragma once
// How the player wants the game shown (the settings page writes it, the window app applies it):
// the window's size, full screen, vertical sync, the render scale and the shadows. Headless it is
// kept and read back, and nothing is drawn.

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/EngineService.h"

namespace farm {

enum class ShadowQuality { Off, Low, High };
constexpr auto EnumNames(ShadowQuality) {
    return std::array{std::pair{ShadowQuality::Off, "off"}, std::pair{ShadowQuality::Low, "low"},
                      std::pair{ShadowQuality::High, "high"}};
}

struct DisplayMode {
    int width = 1280;  // window size in screen units, when not full screen
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
    float renderScale = 0;  // share of the window's size the world is drawn at; 0 follows the frame time
    ShadowQuality shadows = ShadowQuality::High;
    bool operator==(const DisplayMode&) const = default;
};

class DisplaySettings final : public EngineService {
public:
    /// The running engine's, or nullptr when no engine runs.
    static DisplaySettings* Current();

    const DisplayMode& wanted() const { return _wanted; }
    /// What the player chose; the revision goes up when it differs from what was wanted.
    void Request(const DisplayMode& mode);
    unsigned revision() const { return _revision; }

private:
    DisplayMode _wanted;
    unsigned _revision = 0;
};

}  // namespace farm
