/*
 * Maps actions to keys. The table of actions, with their labels and default keys, is shared by the
 * whole program, while a KeyBindings object keeps only the player's departures from the defaults
 * in _chosen. A lookup takes the chosen entry first and the default otherwise, as a key index with
 * -1 for no key. Bind, Unbind and ResetAll raise _revision when they change something.
 */
#include "platform/input/KeyBindings.h"

#include <cctype>

#include "platform/input/KeyNames.h"

namespace farm {
namespace {

// Built on the first call, so Define works even from another file's static initializer.
std::vector<KeyAction>& Table() {
    // The engine's own: the driving axes and the brake.
    static std::vector<KeyAction> table{{"accelerate", "Accelerate", "w"},
                                        {"reverse", "Slow down / reverse", "s"},
                                        {"steer_left", "Steer left", "a"},
                                        {"steer_right", "Steer right", "d"},
                                        {"brake", "Brake", "space"}};
    return table;
}

struct Reserved {
    std::string_view key, why;
};
constexpr Reserved kReserved[] = {
    {"up", "the arrows drive and work the menus"},
    {"down", "the arrows drive and work the menus"},
    {"left", "the arrows drive and work the menus"},
    {"right", "the arrows drive and work the menus"},
    {"return", "Enter works the menus and windows"},
    {"enter", "Enter works the menus and windows"},
    {"escape", "Escape pauses and goes back"},
    {"f9", "F9 takes a screenshot"},
    {"f11", "F11 toggles full screen"},
};

}  // namespace

const std::vector<KeyAction>& KeyBindings::Actions() {
    return Table();
}

void KeyBindings::Define(std::string id, std::string label, std::string defaultKey) {
    // Redefining an id keeps its place and the player's choice, which is stored by id. A new id
    // may move the table in memory, so KeyAction pointers from FindAction or ActionOf mustn't be
    // kept across a Define.
    for (KeyAction& a : Table())
        if (a.id == id) {
            a.label = std::move(label);
            a.defaultKey = std::move(defaultKey);
            return;
        }
    Table().push_back({std::move(id), std::move(label), std::move(defaultKey)});
}

const KeyAction* KeyBindings::FindAction(std::string_view id) {
    for (const KeyAction& a : Table())
        if (a.id == id) return &a;
    return nullptr;
}

std::string_view KeyBindings::ReservedBecause(std::string_view key) {
    const int index = KeyIndex(key);
    // Compared by index and not by text, so names that share an index are refused alike.
    for (const Reserved& r : kReserved)
        if (KeyIndex(r.key) == index) return r.why;
    return {};
}

const KeyBindings::Chosen* KeyBindings::FindChosen(std::string_view action) const {
    // No entry means the default applies; an entry with key -1 means the player unbound the
    // action.
    for (const Chosen& c : _chosen)
        if (c.action == action) return &c;
    return nullptr;
}

int KeyBindings::KeyIndexOf(const KeyAction& action) const {
    if (const Chosen* c = FindChosen(action.id)) return c->key;
    return KeyIndex(action.defaultKey);
}

int KeyBindings::KeyIndexOf(std::string_view action) const {
    const KeyAction* a = FindAction(action);
    return a ? KeyIndexOf(*a) : -1;
}

std::string_view KeyBindings::KeyOf(std::string_view action) const {
    return KeyName(KeyIndexOf(action));
}

const KeyAction* KeyBindings::ActionOf(std::string_view key) const {
    const int index = KeyIndex(key);
    // Unbound actions also have index -1, so an unknown key would otherwise match one of them.
    if (index < 0) return nullptr;
    for (const KeyAction& a : Table())
        if (KeyIndexOf(a) == index) return &a;
    return nullptr;
}

bool KeyBindings::Bind(std::string_view action, std::string_view key, std::string& refusal) {
    // The checks stop at the first failure, which fills refusal; on success refusal is left as it
    // was.
    const KeyAction* a = FindAction(action);
    if (!a) {
        refusal = "there is no action \"" + std::string(action) + "\"";
        return false;
    }
    const int index = KeyIndex(key);
    if (index < 0) {
        refusal = "\"" + std::string(key) + "\" is no key";
        return false;
    }
    if (const std::string_view why = ReservedBecause(key); !why.empty()) {
        refusal = KeyLabel(key) + " can't be bound: " + std::string(why);
        return false;
    }
    // Two actions can't share a key through Bind: the other one has to be unbound or moved first.
    if (const KeyAction* other = ActionOf(key); other && other != a) {
        refusal = KeyLabel(key) + " is already the key of " + other->label;
        return false;
    }
    // Already the action's key: a success, but nothing changed, so _revision stays.
    if (KeyIndexOf(*a) == index) return true;
    std::erase_if(_chosen, [&](const Chosen& c) { return c.action == action; });
    // The default is stored as no entry: moving "brake" from "space" to "b" adds one, and moving
    // it back leaves none.
    if (KeyIndex(a->defaultKey) != index) _chosen.push_back({a->id, index});
    ++_revision;
    return true;
}

void KeyBindings::Unbind(std::string_view action) {
    const KeyAction* a = FindAction(action);
    if (!a || KeyIndexOf(*a) < 0) return;
    std::erase_if(_chosen, [&](const Chosen& c) { return c.action == action; });
    // The -1 has to be stored, since removing the entry would bring the default key back.
    _chosen.push_back({a->id, -1});
    ++_revision;
}

void KeyBindings::ResetAll() {
    if (_chosen.empty()) return;
    _chosen.clear();
    ++_revision;
}

std::string KeyLabel(std::string_view key) {
    // The label is made from the table's own name for the key, not from the text passed in.
    const int index = KeyIndex(key);
    if (index < 0) return {};
    const std::string_view name = KeyName(index);
    if (name == "return" || name == "enter") return "Enter";
    if (name == "escape") return "Esc";
    std::string label(name);
    // "f9" becomes "F9"; a plain "f" falls through to the general case below.
    if (name.size() <= 3 && name.front() == 'f' && name.size() > 1) {  // f1..f15
        label[0] = 'F';
        return label;
    }
    // "space" becomes "Space". The cast matters because toupper is undefined for negative char
    // values.
    label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

}  // namespace farm
