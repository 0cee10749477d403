/*
 * Runs the settings page: it steps through the choices, shows the values and lets the player
 * rebind keys. OnEnable fills `_settings` from the preferences and the display; Step changes that
 * copy, and Changed stores it, applies it and shows it again. Rebinding spans frames: Rebind takes
 * the keyboard and sets `_awaiting`, Update waits for a key, and EndRebind clears the state and
 * gives the keyboard back. The key rows are built once, and each carries its action's id as its
 * name, by which ShowKeys finds the key to show.
 */
#include "settings/SettingsPage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/Find.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

constexpr int kVolumeSteps = 10;             // the volumes go in tenths
constexpr int kSteeringOrder[] = {3, 1, 2};  // buttons, steering wheel, tilt: as the menu offers them

/// The component on the object at `path` under `root`, or nullptr.
template <class T>
T* Under(const SceneObject* root, std::string_view path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->sceneObject()->GetComponent<T>() : nullptr;
}

// Brings an index into 0..count-1, also from below: -1 of 3 gives -1 % 3 = -1, then 2, the last
// one. `count` must be above 0.
int Wrap(int index, int count) {
    return ((index % count) + count) % count;
}

/// The choice after (or before) `now` in `choices`; from a value not among them, the nearest one
/// that way.
template <class T, size_t N, class Less>
T StepThrough(const T (&choices)[N], const T& now, int direction, Less less) {
    for (size_t i = 0; i < N; ++i)
        if (!less(choices[i], now) && !less(now, choices[i]))
            return choices[size_t(Wrap(int(i) + direction, int(N)))];
    if (direction > 0) {
        for (const T& c : choices)
            if (less(now, c)) return c;
        return choices[0];
    }
    for (size_t i = N; i-- > 0;)
        if (less(choices[i], now)) return choices[i];
    return choices[N - 1];
}

std::string OnOff(bool on) {
    return on ? "On" : "Off";
}

std::string Percent(float share) {
    return std::to_string(int(std::lround(share * 100))) + " %";
}

float StepVolume(float volume, int direction) {
    // Rounding to a tenth first brings an odd stored volume onto the steps: 0.34 becomes 3, one up
    // is 4, so 0.4. The ends hold instead of wrapping, so a step down from silence does not jump
    // to full volume.
    const int tenth = std::clamp(int(std::lround(volume * kVolumeSteps)) + direction, 0, kVolumeSteps);
    return float(tenth) / kVolumeSteps;
}

/// The choice in every vehicle of the scene, as the game applies it to the one driven at the start.
void ApplySteering(int steering) {
    // 0, not chosen, leaves the vehicles and the player's record alone. For 3, the buttons, both
    // flags below are false.
    if (steering < 1 || steering > 3) return;
    for (VehicleController* c : FindObjectsOfType<VehicleController>(true)) {
        c->useSteeringWheel = steering == 1;
        c->useTiltSteering = steering == 2;
    }
    if (PlayerData* pd = PlayerData::instance) pd->SetSteeringType(steering);
}

}  // namespace

// The strings are the names scene data uses for the fields and actions; renaming one means
// changing the scenes as well.
void SettingsPage::Describe(Fields<SettingsPage>& f) {
    f("rows", &SettingsPage::rows)("keyList", &SettingsPage::keyList)("keyRowTemplate",
                                                                      &SettingsPage::keyRowTemplate);
    f("status", &SettingsPage::status)("keyRowHeight", &SettingsPage::keyRowHeight);
    f.Action("Next", &SettingsPage::Next).Action("Previous", &SettingsPage::Previous);
    f.Action("Rebind", &SettingsPage::Rebind).Action("ResetKeys", &SettingsPage::ResetKeys);
}

void SettingsPage::OnEnable() {
    // Read afresh at each opening, so changes made elsewhere since the last time are picked up.
    _settings = ReadSettings();
    // What the window shows now, which the command line may have chosen for this run.
    _displaySeen = ~0u;
    FollowDisplay();
    MakeKeyRows();
    ShowValues();
    ShowKeys();
    Say("");
}

void SettingsPage::OnDisable() {
    // A page closed while waiting for a key must not go on holding the keyboard.
    EndRebind();
    // The Escape that closed the page is its own: the pause window under it stays open.
    if (InputSystem* input = InputSystem::Current()) {
        input->TakeKeyboard();
        input->GiveBackKeyboard();
    }
}

void SettingsPage::Step(std::string_view setting, int direction) {
    Settings& s = _settings;
    DisplayMode& d = s.display;
    if (setting == "WindowSize") {
        // Sizes are compared by area, which rises through the list. From 1366 x 768, which is not
        // listed, up gives 1600 x 900 and down 1280 x 720.
        const auto size = StepThrough(kWindowSizes, std::pair{d.width, d.height}, direction,
                                      [](auto a, auto b) { return a.first * a.second < b.first * b.second; });
        std::tie(d.width, d.height) = size;
    } else if (setting == "FullScreen") {
        d.fullScreen = !d.fullScreen;
    } else if (setting == "VSync") {
        d.vsync = !d.vsync;
    } else if (setting == "RenderScale") {
        d.renderScale = StepThrough(kRenderScales, d.renderScale, direction, std::less<float>());
    } else if (setting == "Shadows") {
        // The cast counts on the qualities being 0, 1 and 2; another one needs the 3 raised and a
        // name in Shown.
        d.shadows = ShadowQuality(Wrap(int(d.shadows) + direction, 3));
    } else if (setting == "MasterVolume") {
        s.masterVolume = StepVolume(s.masterVolume, direction);
    } else if (setting == "MusicVolume") {
        s.musicVolume = StepVolume(s.musicVolume, direction);
    } else if (setting == "EffectsVolume") {
        s.effectsVolume = StepVolume(s.effectsVolume, direction);
    } else if (setting == "Steering") {
        const auto at = std::find(std::begin(kSteeringOrder), std::end(kSteeringOrder), s.steering);
        // Not chosen yet drives as the buttons do.
        const int i = at == std::end(kSteeringOrder) ? 0 : int(at - std::begin(kSteeringOrder));
        // From not chosen, one step forward gives 1, the steering wheel, and one back gives 2,
        // tilt.
        s.steering = kSteeringOrder[Wrap(i + direction, 3)];
    } else if (setting == "InvertLook") {
        s.invertLook = !s.invertLook;
    } else {
        Log::Error("SettingsPage: there is no setting \"" + std::string(setting) + "\"");
        // Leaves before Changed, so an unknown name writes and applies nothing.
        return;
    }
    Changed();
}

void SettingsPage::Changed() {
    // All settings are written, not just the one stepped, so a display mode taken over by
    // FollowDisplay is stored here too.
    WriteSettings(_settings);
    ApplySettings(_settings);
    ApplySteering(_settings.steering);  // after the write: the player's record reads the entry
    // Keeps FollowDisplay from taking the page's own request, as far as it has already moved the
    // revision, for a change made by the window.
    if (const DisplaySettings* display = DisplaySettings::Current()) _displaySeen = display->revision();
    ShowValues();
}

// Takes the same names as Step; an unknown one gives an empty text without an error. Steering not
// yet chosen reads "Buttons", matching how Step treats it.
std::string SettingsPage::Shown(std::string_view setting) const {
    const Settings& s = _settings;
    const DisplayMode& d = s.display;
    if (setting == "WindowSize") return std::to_string(d.width) + " x " + std::to_string(d.height);
    if (setting == "FullScreen") return OnOff(d.fullScreen);
    if (setting == "VSync") return OnOff(d.vsync);
    if (setting == "RenderScale") return d.renderScale > 0 ? Percent(d.renderScale) : "Automatic";
    if (setting == "Shadows")
        return d.shadows == ShadowQuality::Off ? "Off" : d.shadows == ShadowQuality::Low ? "Low" : "High";
    if (setting == "MasterVolume") return Percent(s.masterVolume);
    if (setting == "MusicVolume") return Percent(s.musicVolume);
    if (setting == "EffectsVolume") return Percent(s.effectsVolume);
    if (setting == "Steering")
        return s.steering == 1 ? "Steering wheel" : s.steering == 2 ? "Tilt" : "Buttons";
    if (setting == "InvertLook") return OnOff(s.invertLook);
    return {};
}

void SettingsPage::ShowValues() {
    SceneObject* list = rows.Get();
    if (!list) return;
    for (std::string_view name : kSettingNames) {
        // Each value is found by path, as in "WindowSize/Value"; a setting without such an object
        // in the scene is passed over.
        if (Text* value = Under<Text>(list, std::string(name) + "/Value")) value->text = Shown(name);
    }
}

// ---- keys ----------------------------------------------------------------------------------------

void SettingsPage::MakeKeyRows() {
    SceneObject* list = keyList.Get();
    const SceneObject* row = keyRowTemplate.Get();
    // The rows outlive a closing of the page, so the next OnEnable finds them here and does not
    // add a second set.
    if (!list || !row || !_keyRows.empty()) return;
    // More actions than the list holds at full height: closer rows, every one on the page.
    float height = keyRowHeight;
    if (const auto* r = list->GetComponent<RectTransform>(); r && r->sizeDelta.y > 0)
        height = std::min(height, r->sizeDelta.y / float(std::max<size_t>(1, KeyBindings::Actions().size())));
    int i = 0;
    for (const KeyAction& action : KeyBindings::Actions()) {
        SceneObject* copy = Instantiate(row, list->transform());
        copy->SetName(action.id);
        // Rows go downwards from the template's place, the first one exactly on it. With 20
        // actions, a list 400 high and a row height of 24, the rows stand 20 apart and a key
        // button is at most 17 high.
        if (auto* r = copy->GetComponent<RectTransform>()) r->anchoredPosition.y -= height * float(i++);
        if (Text* t = Under<Text>(copy, "Label")) t->text = action.label;
        if (Button* b = Under<Button>(copy, "Key")) {
            if (auto* r = b->GetComponent<RectTransform>())
                r->sizeDelta.y = std::min(r->sizeDelta.y, height - 3);
            // The listener runs long after this loop, so it keeps its own copy of the id.
            const std::string id = action.id;
            b->onClick.AddListener([this, id] { Rebind(id); }, this);
        }
        copy->SetActive(true);
        _keyRows.emplace_back(copy);
    }
}

void SettingsPage::ShowKeys() {
    const InputSystem* input = InputSystem::Current();
    if (!input) return;
    for (const Ref<SceneObject>& row : _keyRows) {
        SceneObject* r = row.Get();
        Text* t = Under<Text>(r, "Key/Label");
        // Also covers a row whose object is gone: Under gives null for it, so `r` is not used
        // below.
        if (!t) continue;
        const std::string_view bound = input->bindings.KeyOf(r->name());
        t->text = r->name() == _awaiting ? "Press a key" : bound.empty() ? "(none)" : KeyLabel(bound);
    }
}

void SettingsPage::Rebind(std::string action) {
    InputSystem* input = InputSystem::Current();
    const KeyAction* a = KeyBindings::FindAction(action);
    if (!input || !a) return;
    _awaiting = action;
    // Update skips this frame, so a key press that set off the button is not taken as the new key.
    _awaitingFrom = Time::frameCount();
    input->TakeKeyboard();
    Say("Press the key for " + a->label + " (Escape keeps " +
        (input->bindings.KeyOf(action).empty() ? std::string("none")
                                               : KeyLabel(input->bindings.KeyOf(action))) +
        ")");
    ShowKeys();
}

void SettingsPage::EndRebind() {
    // Lets OnDisable and ResetKeys call this at any time: with nothing awaited, the keyboard is
    // not given back.
    if (_awaiting.empty()) return;
    // Cleared before ShowKeys, which would otherwise still write "Press a key" in the row.
    _awaiting.clear();
    if (InputSystem* input = InputSystem::Current()) input->GiveBackKeyboard();
    ShowKeys();
}

void SettingsPage::FollowDisplay() {
    // The window may change what it shows by itself (F11): the page shows and keeps that.
    const DisplaySettings* display = DisplaySettings::Current();
    if (!display || display->revision() == _displaySeen) return;
    _displaySeen = display->revision();
    _settings.display = display->wanted();
    ShowValues();
}

void SettingsPage::Update() {
    FollowDisplay();
    InputSystem* input = InputSystem::Current();
    if (_awaiting.empty() || !input || Time::frameCount() == _awaitingFrom) return;
    const std::string_view key = input->FirstKeyDown();
    if (key.empty()) return;
    const KeyAction* action = KeyBindings::FindAction(_awaiting);
    // Escape ends the waiting and is never bound here; the binding stays as it was.
    if (key == "escape" || !action) {
        EndRebind();
        Say("");
        return;
    }
    std::string refusal;
    // Only an accepted key is stored. A refused one ends the waiting as well, with the reason left
    // in the status line, and the player has to click the row again for another try.
    if (input->bindings.Bind(action->id, key, refusal)) {
        WriteKeyBindings(input->bindings);
        Say(action->label + ": " + KeyLabel(key));
    } else {
        Say(refusal);
    }
    EndRebind();
}

void SettingsPage::ResetKeys() {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    EndRebind();
    input->bindings.ResetAll();
    // An action back on its default has its entry deleted by this, so no old choice returns at the
    // next start.
    WriteKeyBindings(input->bindings);
    ShowKeys();
    Say("Every key is back on its default");
}

void SettingsPage::Say(const std::string& text) {
    // The status text is optional; without one the message is dropped.
    if (Text* t = status.Get()) t->text = text;
}

}  // namespace farm
