/*
 * Moves the player's settings and keys between the preferences and the running engine. Reading
 * goes through Reader, which finds the default already in the variable, replaces it only with a
 * stored value of the right kind and range, and otherwise warns. The keys are settled for all
 * actions together, since two of them may ask for the same one. ReadSettings and WriteSettings
 * touch only the preferences; the mixer, the input's look and the display change in ApplySettings.
 * LoadAndApplySettings runs the whole path from preferences to engine.
 */
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyNames.h"

namespace farm {
namespace {

namespace k = settings_keys;

// Width, then height, both ends included. The warnings in ReadSettings spell these numbers out, so
// change them together.
constexpr int kSmallestWindow[] = {640, 360};
constexpr int kLargestWindow[] = {7680, 4320};

// The words that follow "holds" in a warning. The readers below return early on None, so "nothing"
// does not show up in their messages.
std::string_view KindName(PreferenceKind kind) {
    switch (kind) {
        case PreferenceKind::Int:
            return "a whole number";
        case PreferenceKind::Float:
            return "a number";
        case PreferenceKind::String:
            return "a text";
        case PreferenceKind::None:
            break;
    }
    return "nothing";
}

/// Reads entries and collects what had to fall back to its default.
class Reader {
public:
    // `warnings` may be null, in which case the warnings are only logged. The list is not owned
    // and has to outlive the reader.
    explicit Reader(std::vector<std::string>* warnings) : _warnings(warnings) {}

    // `value` comes in holding the default and is written only on success, so the warning can
    // quote it as the value used. A missing entry is no error and gives no warning.
    void Int(std::string_view key, int& value, int lo, int hi, std::string_view expected) {
        const PreferenceKind kind = Preferences::KindOf(key);
        if (kind == PreferenceKind::None) return;
        if (kind != PreferenceKind::Int)
            return Refuse(key, "holds " + std::string(KindName(kind)), expected, std::to_string(value));
        const int stored = Preferences::GetInt(key);
        if (stored < lo || stored > hi)
            return Refuse(key, "holds " + std::to_string(stored), expected, std::to_string(value));
        value = stored;
    }

    void Bool(std::string_view key, bool& value) {
        // The default goes through Int as 0 or 1, so a refused entry hands the same default back.
        int n = value ? 1 : 0;
        Int(key, n, 0, 1, "0 or 1");
        value = n != 0;
    }

    /// A number in lo..hi, or exactly `alsoAllowed`.
    void Float(std::string_view key, float& value, float lo, float hi, std::string_view expected,
               float alsoAllowed = NAN) {
        const PreferenceKind kind = Preferences::KindOf(key);
        if (kind == PreferenceKind::None) return;
        float stored = 0;
        if (kind == PreferenceKind::Float)
            stored = Preferences::GetFloat(key);
        else if (kind == PreferenceKind::Int)  // a hand-edited 1 for 1.0
            stored = float(Preferences::GetInt(key));
        else
            return Refuse(key, "holds a text", expected, Shown(value));
        // Written as a negated range so that a stored NaN is refused too. `alsoAllowed` is NAN
        // unless given, and since nothing equals NaN it then lets no extra value in. For the
        // render scale, with 0.25 to 1 and 0 also allowed, 0 and 0.5 pass while 0.1 is refused.
        if (!(stored >= lo && stored <= hi) && stored != alsoAllowed)
            return Refuse(key, "holds " + Shown(stored), expected, Shown(value));
        value = stored;
    }

    void Shadows(std::string_view key, ShadowQuality& value) {
        const PreferenceKind kind = Preferences::KindOf(key);
        if (kind == PreferenceKind::None) return;
        const std::string fallback(EnumName(value));
        if (kind != PreferenceKind::String)
            return Refuse(key, "holds " + std::string(KindName(kind)), "off, low or high", fallback);
        const std::string stored = Preferences::GetString(key);
        // The stored text has to match a name exactly, the same names WriteSettings gets from
        // EnumName.
        for (const auto& [quality, name] : EnumNames(ShadowQuality{}))
            if (stored == name) {
                value = quality;
                return;
            }
        Refuse(key, "holds \"" + stored + "\"", "off, low or high", fallback);
    }

    void Warn(const std::string& warning) {
        Log::Warning(warning);
        if (_warnings) _warnings->push_back(warning);
    }

private:
    static std::string Shown(float x) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", double(x));
        return text;
    }
    void Refuse(std::string_view key, const std::string& what, std::string_view expected,
                const std::string& used) {
        Warn("Settings: \"" + std::string(key) + "\" " + what + ", not " + std::string(expected) +
             "; the default (" + used + ") is used");
    }

    std::vector<std::string>* _warnings;
};

}  // namespace

Settings ReadSettings(std::vector<std::string>* warnings) {
    Settings s;
    Reader read(warnings);
    DisplayMode& d = s.display;
    // The size is one choice: a bad half leaves both at the default.
    int width = d.width, height = d.height;
    read.Int(k::kWindowWidth, width, kSmallestWindow[0], kLargestWindow[0], "a width of 640 to 7680");
    read.Int(k::kWindowHeight, height, kSmallestWindow[1], kLargestWindow[1], "a height of 360 to 4320");
    if (Preferences::HasKey(k::kWindowWidth) == Preferences::HasKey(k::kWindowHeight))
        d.width = width, d.height = height;
    read.Bool(k::kFullScreen, d.fullScreen);
    read.Bool(k::kVSync, d.vsync);
    // The 0 for automatic lies outside the range, so it is passed as the extra value.
    read.Float(k::kRenderScale, d.renderScale, 0.25f, 1, "0 (automatic) or 0.25 to 1", 0);
    read.Shadows(k::kShadows, d.shadows);
    read.Float(k::kMasterVolume, s.masterVolume, 0, 1, "0 to 1");
    read.Float(k::kMusicVolume, s.musicVolume, 0, 1, "0 to 1");
    read.Float(k::kEffectsVolume, s.effectsVolume, 0, 1, "0 to 1");
    // The range starts at 0, not chosen, though the warning offers only the real choices 1 to 3.
    read.Int(k::kSteering, s.steering, 0, 3, "1 (steering wheel), 2 (tilt) or 3 (buttons)");
    read.Bool(k::kInvertLook, s.invertLook);
    return s;
}

void WriteSettings(const Settings& s) {
    const DisplayMode& d = s.display;
    Preferences::SetInt(k::kWindowWidth, d.width);
    Preferences::SetInt(k::kWindowHeight, d.height);
    Preferences::SetInt(k::kFullScreen, d.fullScreen ? 1 : 0);
    Preferences::SetInt(k::kVSync, d.vsync ? 1 : 0);
    Preferences::SetFloat(k::kRenderScale, d.renderScale);
    Preferences::SetString(k::kShadows, EnumName(d.shadows));
    Preferences::SetFloat(k::kMasterVolume, s.masterVolume);
    Preferences::SetFloat(k::kMusicVolume, s.musicVolume);
    Preferences::SetFloat(k::kEffectsVolume, s.effectsVolume);
    // Not chosen is left unwritten, so an entry already there stays as it is.
    if (s.steering != 0) Preferences::SetInt(k::kSteering, s.steering);
    Preferences::SetInt(k::kInvertLook, s.invertLook ? 1 : 0);
}

// Works in three steps: collect what each action wants, share the keys out in `given`, then put
// the result into `bindings`. Whatever `bindings` held before is replaced, also for actions that
// end up without a key.
void ReadKeyBindings(KeyBindings& bindings, std::vector<std::string>* warnings) {
    Reader read(warnings);
    const std::vector<KeyAction>& actions = KeyBindings::Actions();
    // What each action asks for: the player's key where one is stored and sound, else its default.
    std::vector<int> wanted(actions.size(), -1);
    std::vector<bool> chosen(actions.size(), false);
    for (size_t i = 0; i < actions.size(); ++i) {
        const KeyAction& action = actions[i];
        const std::string key = std::string(k::kKeyPrefix) + action.id;
        const PreferenceKind kind = Preferences::KindOf(key);
        // The default is set before the entry is looked at, so each `continue` below leaves the
        // action on it with `chosen` false.
        wanted[i] = KeyIndex(action.defaultKey);
        if (kind == PreferenceKind::None) continue;
        const std::string stored =
            kind == PreferenceKind::String ? Preferences::GetString(key) : std::string();
        std::string why;
        if (kind != PreferenceKind::String)
            why = "holds " + std::string(KindName(kind)) + ", not a key's name";
        else if (KeyIndex(stored) < 0)
            why = "holds \"" + stored + "\", which is no key";
        else if (!KeyBindings::ReservedBecause(stored).empty())
            why = "holds \"" + stored + "\", which no action can take";
        if (!why.empty()) {
            read.Warn("Settings: \"" + key + "\" " + why + "; the default (" + action.defaultKey +
                      ") is used");
            continue;
        }
        wanted[i] = KeyIndex(stored);
        chosen[i] = true;
    }
    // The player's choices take their keys first, then the defaults what is left; a key asked for
    // twice goes to the first that asked, and the other action is left without one.
    std::vector<int> given(actions.size(), -1);
    // Finds the action a key has already gone to, or null. It must not be asked about -1, which
    // would match the first action still without a key.
    const auto holder = [&](int key) {
        for (size_t j = 0; j < actions.size(); ++j)
            if (given[j] == key) return &actions[j];
        return static_cast<const KeyAction*>(nullptr);
    };
    // If two actions both store "p", the first in the list takes it; the second gets a warning and
    // goes on to the next loop with its default key.
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!chosen[i]) continue;
        if (const KeyAction* other = holder(wanted[i])) {
            read.Warn("Settings: \"" + std::string(k::kKeyPrefix) + actions[i].id + "\" holds \"" +
                      std::string(KeyName(wanted[i])) + "\", already the key of " + other->label +
                      "; the default (" + actions[i].defaultKey + ") is used");
            chosen[i] = false;
            wanted[i] = KeyIndex(actions[i].defaultKey);
            continue;
        }
        given[i] = wanted[i];
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        // A default that is no key has index -1 and is skipped here, before `holder` sees it.
        if (chosen[i] || wanted[i] < 0) continue;
        // If the lights were moved to "n", the default of the next vehicle action, the lights keep
        // "n" and that action is left without a key until the player picks one.
        if (const KeyAction* other = holder(wanted[i])) {
            read.Warn("Settings: " + actions[i].label + " has no key: " + KeyLabel(KeyName(wanted[i])) +
                      " is the key of " + other->label + "; choose one on the settings page");
            continue;
        }
        given[i] = wanted[i];
    }
    // All keys are released before the first is bound, so no action still holds its old key while
    // the new ones are handed out, as when two actions have swapped keys. An action with -1 in
    // `given` simply stays unbound.
    for (const KeyAction& action : actions) bindings.Unbind(action.id);
    std::string refusal;
    for (size_t i = 0; i < actions.size(); ++i)
        if (given[i] >= 0) bindings.Bind(actions[i].id, KeyName(given[i]), refusal);
}

// Keys are compared by index, not by spelling. Deleting the entry of a default key means the
// action follows its default if that is ever changed in the code.
void WriteKeyBindings(const KeyBindings& bindings) {
    for (const KeyAction& action : KeyBindings::Actions()) {
        const std::string key = std::string(k::kKeyPrefix) + action.id;
        const std::string_view bound = bindings.KeyOf(action.id);
        // No key is a conflict found on reading; kept as the default, it is found again.
        if (bound.empty() || KeyIndex(bound) == KeyIndex(action.defaultKey))
            Preferences::DeleteKey(key);
        else
            Preferences::SetString(key, bound);
    }
}

// Each part is skipped when its system is not running, so this can be called with only some of
// them present. The display is sent a request for the mode.
void ApplySettings(const Settings& s) {
    if (AudioMixer* mixer = AudioMixer::Current()) {
        mixer->masterVolume = s.masterVolume;
        mixer->musicVolume = s.musicVolume;
        mixer->effectsVolume = s.effectsVolume;
    }
    if (InputSystem* input = InputSystem::Current()) input->invertLook = s.invertLook;
    if (DisplaySettings* display = DisplaySettings::Current()) display->Request(s.display);
}

void LoadAndApplySettings() {
    const Settings s = ReadSettings();
    // The keys go straight into the input's bindings, as Settings does not carry them; without an
    // input they are not read.
    if (InputSystem* input = InputSystem::Current()) ReadKeyBindings(input->bindings);
    ApplySettings(s);
}

}  // namespace farm
