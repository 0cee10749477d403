#include "settings/KeyActions.h"

#include "platform/input/KeyBindings.h"

namespace farm {

void RegisterKeyActions() {
    // id (as scene data and code name it), label on the settings page, default key. A new action
    // is a row here; the settings page lists every row.
    struct Row {
        const char *id, *label, *key;
    };
    constexpr Row kRows[] = {
        {"next_vehicle", "Next vehicle", "n"},
        {"lights", "Lights", "l"},
        {"camera", "Camera", "c"},
        {"couple", "Couple / uncouple", "x"},
        {"reel", "Harvester reel", "r"},
        {"loader_arm", "Loader arm up / down", "j"},
        {"tow_mode", "Tow mode", "t"},
        {"attach", "Attach the car", "f"},
        {"gear", "Forward / reverse", "g"},
        {"hook", "Winch hook", "h"},
        {"horn", "Horn", "b"},
        {"get_out", "Get out / get in", "e"},
        {"map", "Map", "m"},
        {"corner_map", "Corner map (on the map)", "k"},
    };
    for (const Row& r : kRows) KeyBindings::Define(r.id, r.label, r.key);
}

}  // namespace farm
