#pragma once
// Which key does what: the actions a player can rebind, each with its label and default key, and
// the keys chosen for them. The table of actions lasts the whole process (the engine's own driving
// actions, then what the game defines at registration); the chosen keys belong to one engine's
// input. A key does one action at most; the arrows, Enter and Escape work the menus and windows
// and F9 and F11 the screenshot and full screen whatever the bindings say, so no action takes them.

#include <string>
#include <string_view>
#include <vector>

namespace farm {

struct KeyAction {
    std::string id;          // what code and scene data name it by: "lights"
    std::string label;       // what the settings page shows: "Lights"
    std::string defaultKey;  // a key name: "l"
};

class KeyBindings {
public:
    /// Every action, in the order the settings page lists them.
    static const std::vector<KeyAction>& Actions();
    /// Adds an action at the end, or gives the one of that id a new label and default key.
    static void Define(std::string id, std::string label, std::string defaultKey);
    static const KeyAction* FindAction(std::string_view id);
    /// Why `key` can take no action ("Escape works the menus and windows"), or empty.
    static std::string_view ReservedBecause(std::string_view key);

    /// The key an action has now (its default until rebound); empty for no key or no such action.
    std::string_view KeyOf(std::string_view action) const;
    /// The key's index (KeyIndex) or -1.
    int KeyIndexOf(std::string_view action) const;
    /// The action that has `key` now, or nullptr.
    const KeyAction* ActionOf(std::string_view key) const;

    /// Gives `action` the key; false with `refusal` set ("C is already the key of Couple / uncouple")
    /// when another action has it, the key is reserved or either name is unknown.
    bool Bind(std::string_view action, std::string_view key, std::string& refusal);
    /// Leaves the action without a key (a conflict found while reading the preferences).
    void Unbind(std::string_view action);
    /// Every action back on its default key.
    void ResetAll();

    /// Goes up at every change, so what shows a key can follow without comparing names each frame.
    unsigned revision() const { return _revision; }

private:
    struct Chosen {
        std::string action;
        int key = -1;  // -1: no key
    };
    const Chosen* FindChosen(std::string_view action) const;
    int KeyIndexOf(const KeyAction& action) const;

    std::vector<Chosen> _chosen;  // only the actions moved off their default
    unsigned _revision = 0;
};

/// What a key is called on screen: "N", "Space", "Enter", "F5", "Left shift".
std::string KeyLabel(std::string_view key);

}  // namespace farm
