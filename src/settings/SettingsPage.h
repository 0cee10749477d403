#pragma once
// The settings page, in the menu and in the pause window. Each setting is a row of the scene's
// (named after the setting, with a "Value" text) whose arrows call Previous and Next with the
// setting's name; the key rows are made here, one for every rebindable action, from a template
// row, so an action added to the table has its row without a change to the scene. A key row's
// button waits for the next key: Escape keeps the old one, a key another action has is refused
// with that action's name. Every change is kept in the preferences and applied at once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "settings/Settings.h"

namespace farm {

class SceneObject;
class Text;

class SettingsPage final : public Component {
public:
    static constexpr std::string_view kTypeName = "SettingsPage";

    Ref<SceneObject> rows;            // the setting rows, by name
    Ref<SceneObject> keyList;         // where the key rows go, one under another
    Ref<SceneObject> keyRowTemplate;  // inactive: "Label" text, "Key" button with a text
    Ref<Text> status;                 // what the last key press did
    float keyRowHeight = 34;
    static void Describe(Fields<SettingsPage>& f);

    /// The settings' names, as the rows are named.
    static constexpr std::string_view kSettingNames[] = {
        "WindowSize",   "FullScreen",  "VSync",         "RenderScale", "Shadows",
        "MasterVolume", "MusicVolume", "EffectsVolume", "Steering",    "InvertLook"};

    /// One step along a setting's choices (wrapping round); an unknown name is logged.
    void Next(std::string setting) { Step(setting, 1); }
    void Previous(std::string setting) { Step(setting, -1); }
    /// Waits for the key of an action (the key rows' buttons).
    void Rebind(std::string action);
    void ResetKeys();
    /// What the row of a setting shows now.
    std::string Shown(std::string_view setting) const;
    const Settings& settings() const { return _settings; }
    /// The action whose key is awaited, or empty.
    const std::string& awaiting() const { return _awaiting; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Step(std::string_view setting, int direction);
    void Changed();
    void MakeKeyRows();
    void ShowValues();
    void ShowKeys();
    void Say(const std::string& text);
    void EndRebind();
    void FollowDisplay();

    Settings _settings;
    std::string _awaiting;
    uint64_t _awaitingFrom = 0;  // the frame the wait began in: its key is the click's, not the answer
    std::vector<Ref<SceneObject>> _keyRows;
    unsigned _displaySeen = ~0u;  // the display settings' revision the page shows
};

}  // namespace farm
