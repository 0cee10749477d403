/*
 * Turns a format such as "{brake} brakes" into help text with the player's current keys. Written
 * copies the plain parts and hands each pair of braces to KeysOf, which looks the actions up in
 * the bindings. CheckSceneData refuses formats that Written could not replace sensibly, and Update
 * rewrites the Text on the object when the bindings' revision moves.
 */
#include "settings/KeyHint.h"

#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Text.h"

namespace farm {
namespace {

/// Calls `each` with every action named between a pair of braces.
template <class Each>
void ForEachAction(std::string_view names, Each&& each) {
    size_t at = 0;
    while (at < names.size()) {
        // After the last name find gives npos, which min turns into the end of the string; runs of
        // spaces give empty pieces, skipped below.
        const size_t end = std::min(names.find(' ', at), names.size());
        if (end > at) each(names.substr(at, end - at));
        at = end + 1;
    }
}

std::string KeysOf(std::string_view names, const KeyBindings& bindings) {
    std::vector<std::string> labels;
    // One label longer than a character puts slashes between all of them: "W" and "Space" read
    // "W/Space". The "-" of an action without a key counts as a single letter.
    bool allLetters = true;
    ForEachAction(names, [&](std::string_view action) {
        const std::string_view key = bindings.KeyOf(action);
        labels.push_back(key.empty() ? "-" : KeyLabel(key));
        allLetters = allLetters && labels.back().size() == 1;
    });
    std::string out;
    for (const std::string& label : labels) {
        if (!out.empty() && !allLetters) out += '/';
        out += label;
    }
    return out;
}

}  // namespace

std::string KeyHint::Written(std::string_view format, const KeyBindings& bindings) {
    std::string out;
    size_t at = 0;
    while (at < format.size()) {
        const size_t open = format.find('{', at);
        const size_t close = open == std::string_view::npos ? open : format.find('}', open);
        // A brace left open ends the loop, and the rest is copied as it stands.
        if (close == std::string_view::npos) break;
        out.append(format.substr(at, open - at));
        out += KeysOf(format.substr(open + 1, close - open - 1), bindings);
        at = close + 1;
    }
    if (at < format.size()) out.append(format.substr(at));
    return out;
}

bool KeyHint::CheckSceneData(std::string& field, std::string& reason) const {
    field = "format";
    int depth = 0;
    for (const char c : format) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        if (depth < 0 || depth > 1) {
            reason = "braces must come in pairs, one pair at a time: \"" + format + "\"";
            return false;
        }
    }
    // From here on each '{' has its '}' after it, so the find below cannot miss.
    if (depth != 0) {
        reason = "a brace is left open: \"" + format + "\"";
        return false;
    }
    for (size_t open = format.find('{'); open != std::string::npos; open = format.find('{', open + 1)) {
        const std::string_view names =
            std::string_view(format).substr(open + 1, format.find('}', open) - open - 1);
        if (names.find_first_not_of(' ') == std::string_view::npos) {
            reason = "a pair of braces names no action: \"" + format + "\"";
            return false;
        }
        bool known = true;
        ForEachAction(names, [&](std::string_view action) {
            // ForEachAction cannot be stopped early, so `known` keeps the reason at the first
            // unknown name.
            if (known && !KeyBindings::FindAction(action)) {
                reason = "'" + std::string(action) + "' is no action a key can be bound to";
                known = false;
            }
        });
        if (!known) return false;
    }
    if (!GetComponent<Text>()) {
        reason = "a key hint writes the Text on its object, and this object has none";
        return false;
    }
    return true;
}

void KeyHint::Update() {
    const InputSystem* input = InputSystem::Current();
    if (!input || input->bindings.revision() == _shownRevision) return;
    if (!_text) _text = GetComponent<Text>();
    Text* text = _text.Get();
    if (!text) return;
    // Noted only once a Text is found; until then the next frame tries again.
    _shownRevision = input->bindings.revision();
    text->text = Written(format, input->bindings);
}

}  // namespace farm
