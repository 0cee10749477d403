/*
 * Each frame this walks the mission's chain of checkpoints, counts the stops and those reached,
 * and measures the distance from the driven vehicle to the target. LateUpdate passes both results
 * to ShowCounter and ShowDistance, which return early when nothing changed since the last frame. A
 * newly passed ring starts a flash, and LateUpdate then fades the counter back to the colour saved
 * in Start.
 */
#include "feedback/RouteProgress.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "feedback/AudioManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/Checkpoint.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

// A route is a short chain; the bound keeps a badly linked one (a stop naming an earlier one)
// from looping.
constexpr int kLongestRoute = 64;

// A target counts only in the Missions regime, with a non-zero radius and a position set; both the
// counter and the distance depend on this.
bool ShowsWhereToGo(const TaskController& missions) {
    return PlayerData::GetGameRegime() == GameRegime::Missions && missions.currentTask.radius != 0 &&
           missions.currentTask.position;
}

/// Whole metres on the ground from the driven vehicle to the target, or -1 when there is none.
int MetresToTarget(const TaskController& missions) {
    const Session* session = Session::Current();
    const Transform* vehicle = session ? session->vehicleTransform() : nullptr;
    const Transform* arrow = missions.arrow.Get();
    // An arrow that is set but inactive hides the distance too; an unset arrow does not.
    if (!vehicle || !ShowsWhereToGo(missions) || (arrow && !arrow->sceneObject()->activeInHierarchy()))
        return -1;
    // The target's place is the TaskController's own transform. Height is dropped, so a slope
    // between the two adds nothing.
    Vector3 apart = missions.transform()->position() - vehicle->position();
    apart.y = 0;
    return int(std::lround(glm::length(apart)));
}

}  // namespace

RouteProgress::Route RouteProgress::RouteOf(const TaskController& missions) {
    Route route;
    if (!ShowsWhereToGo(missions)) return route;
    const Transform* stop = missions.currentTask.position.Get();
    // Each round that goes on raises `total`, so it also serves as the loop counter that the bound
    // checks.
    while (stop && route.total < kLongestRoute) {
        const SceneObject* object = stop->sceneObject();
        if (const Checkpoint* ring = object->GetComponent<Checkpoint>()) {
            ++route.total;
            if (ring->reached) ++route.passed;
            stop = ring->newTarget.Get();
        } else {
            // The finish adds to the total but never to `passed`. Two rings and a finish make 3,
            // and once both rings are reached, passed is 2 and finishNext() turns true.
            if (object->GetComponent<FinishMission>()) ++route.total;
            break;
        }
    }
    return route;
}

size_t RouteProgress::CounterText(Route route, char (&out)[16]) {
    constexpr std::string_view kLabel = "Rings ";
    char* end = std::copy(kLabel.begin(), kLabel.end(), out);
    // Clamping to three digits keeps the longest text, "Rings 999 / 999", at 15 characters, within
    // the 16 of `out`. No terminating zero is written, so callers must use the returned length.
    end = std::to_chars(end, out + sizeof(out), std::clamp(route.passed, 0, 999)).ptr;
    end = std::copy_n(" / ", 3, end);
    end = std::to_chars(end, out + sizeof(out), std::clamp(route.total, 0, 999)).ptr;
    return size_t(end - out);
}

size_t RouteProgress::DistanceText(int metres, bool toTheFinish, char (&out)[16]) {
    constexpr std::string_view kFinish = "Finish ";
    char* end = toTheFinish ? std::copy(kFinish.begin(), kFinish.end(), out) : out;
    // Two characters are held back for " m"; the longest result, "Finish 99999 m", takes 14.
    end = std::to_chars(end, out + sizeof(out) - 2, std::clamp(metres, 0, 99999)).ptr;
    end = std::copy_n(" m", 2, end);
    return size_t(end - out);
}

void RouteProgress::Start() {
    if (const Text* t = counterText.Get()) _counterColor = t->color;
}

void RouteProgress::LateUpdate() {
    const TaskController* missions = Session::Controller<TaskController>();
    const Route route = missions ? RouteOf(*missions) : Route{};
    ShowCounter(route);
    ShowDistance(missions ? MetresToTarget(*missions) : -1, route.finishNext());
    if (_flashLeft > 0) {
        // Unscaled time lets the flash fade even while the game is paused. With 1.2 s in all and
        // 0.9 s left, k is 0.75; at 0 the saved colour is back exactly.
        _flashLeft = std::max(0.0f, _flashLeft - Time::unscaledDeltaTime());
        if (Text* t = counterText.Get()) {
            const float k = flashSeconds > 0 ? _flashLeft / flashSeconds : 0;
            t->color = Color{_counterColor.r + (flashColor.r - _counterColor.r) * k,
                             _counterColor.g + (flashColor.g - _counterColor.g) * k,
                             _counterColor.b + (flashColor.b - _counterColor.b) * k, _counterColor.a};
        }
    }
}

void RouteProgress::ShowCounter(Route route) {
    if (route.passed == _shown.passed && route.total == _shown.total) return;
    // The total must be unchanged, so the first frame or a switch to a route of another length
    // does not flash.
    const bool ringPassed = route.total > 0 && route.total == _shown.total && route.passed > _shown.passed;
    _shown = route;
    if (Text* t = counterText.Get()) {
        char buffer[16];
        if (route.total > 0)
            t->text.assign(buffer, CounterText(route, buffer));
        else
            t->text.clear();
    }
    if (SceneObject* box = counterBox.Get()) box->SetActive(route.total > 0);
    if (ringPassed) Flash();
}

void RouteProgress::ShowDistance(int metres, bool toTheFinish) {
    // `_shownMetres` starts at -2, a value MetresToTarget never returns, so the first frame sets
    // the box and text even when there is no target.
    if (metres == _shownMetres && toTheFinish == _shownFinish) return;
    _shownMetres = metres;
    _shownFinish = toTheFinish;
    if (SceneObject* box = distanceBox.Get()) box->SetActive(metres >= 0);
    Text* t = distanceText.Get();
    if (!t) return;
    char buffer[16];
    if (metres >= 0)
        t->text.assign(buffer, DistanceText(metres, toTheFinish, buffer));
    else
        t->text.clear();
}

void RouteProgress::Flash() {
    _flashLeft = flashSeconds;
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound("ring");
}

}  // namespace farm
