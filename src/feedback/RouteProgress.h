#pragma once
// Where to go, on the HUD of a mission level: the rings of the level's route passed out of all of
// them ("Rings 1 / 3") and how far the current target is ("120 m", "Finish 40 m" when the next
// stop ends the route). Passing a ring flashes the
// counter and plays the "ring" sound. Texts are rewritten only when their number changes, and
// short enough to stay in the string's own buffer, so a frame allocates nothing:
//
//   {"type": "RouteProgress", "counterText": "./Rings/Text", "counterBox": "./Rings",
//    "distanceText": "./Distance/Text", "distanceBox": "./Distance"}
//
// A box is shown only while its text has something to say.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace farm {

class TaskController;

class RouteProgress final : public Component {
public:
    static constexpr std::string_view kTypeName = "RouteProgress";
    Ref<Text> counterText;
    Ref<Text> distanceText;
    Ref<SceneObject> counterBox;
    Ref<SceneObject> distanceBox;
    float flashSeconds = 1.2f;
    Color flashColor{1, 0.85f, 0.2f, 1};
    static void Describe(Fields<RouteProgress>& f) {
        f("counterText", &RouteProgress::counterText)("distanceText", &RouteProgress::distanceText);
        f("counterBox", &RouteProgress::counterBox)("distanceBox", &RouteProgress::distanceBox);
        f("flashSeconds", &RouteProgress::flashSeconds)("flashColor", &RouteProgress::flashColor);
    }

    struct Route {
        int passed = 0;
        int total = 0;  // 0: the level has no route
        /// The stop ahead is the route's last, its finish.
        bool finishNext() const { return total > 0 && passed == total - 1; }
    };
    /// The rings of the mission's route, followed from its first stop; passed ones are reached.
    static Route RouteOf(const TaskController& missions);
    /// "Rings 2 / 3" into `out`; returns how many characters it wrote.
    static size_t CounterText(Route route, char (&out)[16]);
    /// Whole metres, "120 m", or "Finish 120 m"; returns how many characters it wrote.
    static size_t DistanceText(int metres, bool toTheFinish, char (&out)[16]);

    void Start() override;
    void LateUpdate() override;

private:
    void ShowCounter(Route route);
    void ShowDistance(int metres, bool toTheFinish);
    void Flash();

    Route _shown{-1, -1};
    int _shownMetres = -2;
    bool _shownFinish = false;
    float _flashLeft = 0;
    Color _counterColor{1, 1, 1, 1};
};

}  // namespace farm
