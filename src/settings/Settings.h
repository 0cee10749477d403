#pragma once
// The player's settings, kept in the preferences: how the game is shown, the volumes, the
// steering, the look and the keys. Read back, an entry of another kind or out of its range falls
// to its default with a warning naming it; the other entries are read as they are.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DisplaySettings.h"

namespace farm {

class KeyBindings;

struct Settings {
    DisplayMode display;
    float masterVolume = 1;  // 0..1
    float musicVolume = 1;
    float effectsVolume = 1;
    /// As the menu's steering choice keeps it: 1 a steering wheel, 2 tilt, 3 buttons; 0 not chosen.
    int steering = 0;
    bool invertLook = false;
    bool operator==(const Settings&) const = default;
};

/// The preference keys.
namespace settings_keys {
inline constexpr std::string_view kWindowWidth = "Settings.WindowWidth";
inline constexpr std::string_view kWindowHeight = "Settings.WindowHeight";
inline constexpr std::string_view kFullScreen = "Settings.FullScreen";
inline constexpr std::string_view kVSync = "Settings.VSync";
inline constexpr std::string_view kRenderScale = "Settings.RenderScale";
inline constexpr std::string_view kShadows = "Settings.Shadows";
inline constexpr std::string_view kMasterVolume = "Settings.MasterVolume";
inline constexpr std::string_view kMusicVolume = "Settings.MusicVolume";
inline constexpr std::string_view kEffectsVolume = "Settings.EffectsVolume";
inline constexpr std::string_view kSteering = "SteeringType";  // the menu's steering choice
inline constexpr std::string_view kInvertLook = "Settings.InvertLook";
/// "Keys." and the action's id: the key's name.
inline constexpr std::string_view kKeyPrefix = "Keys.";
}  // namespace settings_keys

/// From the preferences; every warning is also logged.
Settings ReadSettings(std::vector<std::string>* warnings = nullptr);
/// Into the preferences (written at the end of the frame).
void WriteSettings(const Settings& settings);

/// The keys from the preferences, onto the defaults: a name that is no key, a reserved key or a
/// key an earlier action has leaves that action on its default (or without a key when another
/// has that too), with a warning.
void ReadKeyBindings(KeyBindings& bindings, std::vector<std::string>* warnings = nullptr);
/// Every action's key into the preferences; one on its default is not kept.
void WriteKeyBindings(const KeyBindings& bindings);

/// Hands the running engine the settings: the mixer's volumes, the input's look, what the window
/// is to show.
void ApplySettings(const Settings& settings);
/// ReadSettings, ReadKeyBindings into the running engine's input, ApplySettings: at the start.
void LoadAndApplySettings();

/// The choices the settings page steps through.
inline constexpr std::pair<int, int> kWindowSizes[] = {
    {960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}};
inline constexpr float kRenderScales[] = {0, 0.5f, 0.75f, 1};

}  // namespace farm
