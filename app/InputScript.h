#pragma once
// The runner's scripted input: clicks on buttons, held keys, touches and drags, fed through the same
// InputSystem the window feeds, so the UI's hit-testing decides what a click reaches, as it does for a player
// (a hidden or unclickable button, or one under another widget, gets nothing).

#include <string>
#include <vector>

#include "SimOptions.h"

namespace farm {

class InputSystem;
class SceneObject;

class InputScript {
public:
    InputScript(std::vector<ScriptedPress> presses, std::vector<ScriptedHold> holds,
                std::vector<ScriptedDrag> drags = {});

    /// Feeds everything due by `t` seconds into the run; false with `error` set when a press names
    /// no button in the loaded scenes.
    bool Feed(double t, InputSystem& input, std::string& error);

private:
    struct Hold {
        ScriptedHold script;
        bool down = false, done = false;
    };
    struct Drag {
        ScriptedDrag script;
        int finger = 0;
        bool down = false, done = false;
    };
    static void FeedDrag(Drag& drag, double t, InputSystem& input);
    static bool Click(const ScriptedPress& press, InputSystem& input, std::string& error);

    std::vector<ScriptedPress> _presses;  // in time order
    size_t _nextPress = 0;
    std::vector<Hold> _holds;
    std::vector<Drag> _drags;
};

/// The object at a path of names from a root ("/Canvas/Panel/Next" or "Canvas/Panel/Next") in the
/// loaded scenes, shown or hidden; nullptr when there is none.
SceneObject* FindObjectAtPath(const std::string& path);

}  // namespace farm
