/*
 * Plays scripted clicks, key holds and drags into an InputSystem as time passes. Feed gets the
 * run's time, which should only grow, and handles drags, then holds, then clicks. Flags on each
 * drag and hold, and an index into the sorted clicks, remember what has been done. A click's
 * button is looked up when the click is due, so it need not exist when the script is built.
 */
#include "InputScript.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace farm {
// For "/Canvas/Panel/Next" the root name is "Canvas" and Transform::Find gets "Panel/Next". The
// active scene is searched before the persistent one. A root with the right name but no such child
// doesn't end the search, since another root may share the name.
SceneObject* FindObjectAtPath(const std::string& path) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    const std::string_view names = std::string_view(path).substr(path.starts_with('/') ? 1 : 0);
    const size_t cut = names.find('/');
    const std::string_view rootName = names.substr(0, cut);
    for (Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
        for (const auto& root : scene->roots()) {
            if (root->name() != rootName) continue;
            if (cut == std::string_view::npos) return root.get();
            if (Transform* t = root->transform()->Find(names.substr(cut + 1))) return t->sceneObject();
        }
    return nullptr;
}

InputScript::InputScript(std::vector<ScriptedPress> presses, std::vector<ScriptedHold> holds,
                         std::vector<ScriptedDrag> drags)
    : _presses(std::move(presses)) {
    // Each its own finger, so two drags at once are a pinch.
    for (size_t i = 0; i < drags.size(); ++i) _drags.push_back({drags[i], int(i) + 1});
    // Feed stops at the first press not yet due, so presses must be in time order; the stable sort
    // keeps those with equal times in the order given.
    std::stable_sort(_presses.begin(), _presses.end(),
                     [](const ScriptedPress& a, const ScriptedPress& b) { return a.at < b.at; });
    for (ScriptedHold& h : holds) _holds.push_back({std::move(h)});
}

bool InputScript::Click(const ScriptedPress& press, InputSystem& input, std::string& error) {
    SceneObject* object = FindObjectAtPath(press.path);
    if (!object || !object->GetComponent<Button>()) {
        char when[32];
        std::snprintf(when, sizeof when, "%g", press.at);
        error = "--press: no button at '" + press.path + "' at " + when + " s";
        return false;
    }
    // A click in the middle of the button, pressed and released between two frames.
    const UiFrame frame = FrameOf(*object);
    const Vector2 middle = frame.ToScreen(frame.min + frame.size * 0.5f);
    input.MoveMouse(middle);
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    return true;
}

void InputScript::FeedDrag(Drag& drag, double t, InputSystem& input) {
    const ScriptedDrag& s = drag.script;
    // Script points count y from the top and the input from the bottom, hence the flip. On a
    // 1920x1080 screen the script's (640, 180) becomes x = 640 / 1280 * 1920 = 960 and y = (1 -
    // 180 / 720) * 1080 = 810.
    const auto at = [&](double share) {
        const double x = s.x0 + (s.x1 - s.x0) * share, y = s.y0 + (s.y1 - s.y0) * share;
        return Vector2(float(x / kScriptWidth * input.screenWidth()),
                       float((1.0 - y / kScriptHeight) * input.screenHeight()));
    };
    if (drag.done || t < s.t0) return;
    if (!drag.down) {
        input.BeginTouch(drag.finger, at(0));
        drag.down = true;
        return;  // lifted a frame later at the soonest, so the game sees the finger down
    }
    if (t >= s.t1) {
        input.EndTouch(drag.finger, at(1));
        drag.down = false;
        drag.done = true;
        return;
    }
    // Here t0 <= t < t1, so the divisor is above zero even for a touch, whose t0 and t1 are equal.
    // A drag from 2 to 4 s is a quarter of the way along at 2.5 s.
    input.MoveTouch(drag.finger, at((t - s.t0) / (s.t1 - s.t0)));
}

bool InputScript::Feed(double t, InputSystem& input, std::string& error) {
    for (Drag& d : _drags) FeedDrag(d, t, input);
    for (Hold& h : _holds) {
        if (!h.down && !h.done && t >= h.script.from) {
            // If PressKey returns false the hold stays not down, and the next Feed tries again.
            h.down = input.PressKey(h.script.key);
        }
        // Not an else: when one frame spans the whole hold, the key is pressed and released in the
        // same call.
        if (h.down && t >= h.script.to) {
            input.ReleaseKey(h.script.key);
            h.down = false;
            h.done = true;
        }
    }
    while (_nextPress < _presses.size() && _presses[_nextPress].at <= t)
        if (!Click(_presses[_nextPress++], input, error)) return false;
    return true;
}

}  // namespace farm
