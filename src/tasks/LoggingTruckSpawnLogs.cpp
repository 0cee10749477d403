/*
 * Remembers the local placements of the trailer and logs at Start and puts them back on the
 * free-ride controller's TaskStarted and TaskCompleted events. Outside the Free regime nothing is
 * cached or subscribed. A lost task raises no TaskCompleted, so what it moved is put back at the
 * next start.
 */
#include "tasks/LoggingTruckSpawnLogs.h"

#include "platform/core/SceneObject.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"

namespace farm {

void LoggingTruckSpawnLogs::Describe(Fields<LoggingTruckSpawnLogs>& f) {
    f("trailer", &LoggingTruckSpawnLogs::trailer)("loggingTruckLogs",
                                                  &LoggingTruckSpawnLogs::loggingTruckLogs);
}

void LoggingTruckSpawnLogs::Start() {
    if (PlayerData::GetGameRegime() != GameRegime::Free) return;
    if (Transform* t = trailer.Get()) _trailer = {t->localPosition(), t->localRotation()};
    _logs.clear();
    // With four logs, indexes 0 to 2 are cached. Writing i + 1 < size instead of i < size - 1
    // keeps an empty list from wrapping around to a huge unsigned bound.
    for (std::size_t i = 0; i + 1 < loggingTruckLogs.size(); ++i) {
        const Transform* log = loggingTruckLogs[i].Get();
        // An absent log still gets an empty entry, so _logs[i] keeps matching loggingTruckLogs[i].
        _logs.push_back(log ? Placement{log->localPosition(), log->localRotation()} : Placement{});
    }
    _cached = true;
    if (FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>()) {
        connections += freeRide->TaskStarted.Add(this, &LoggingTruckSpawnLogs::LogsOn);
        connections += freeRide->TaskCompleted.Add(this, &LoggingTruckSpawnLogs::LogsOff);
    }
}

void LoggingTruckSpawnLogs::LogsOn() {
    RestorePlacements();
    SetLogsShown(true);
}

void LoggingTruckSpawnLogs::LogsOff() {
    RestorePlacements();
    SetLogsShown(false);
}

void LoggingTruckSpawnLogs::RestorePlacements() {
    // Without this check, a call before Start has cached anything would move the trailer to a
    // default placement.
    if (!_cached) return;
    if (Transform* t = trailer.Get()) {
        t->SetLocalPosition(_trailer.position);
        t->SetLocalRotation(_trailer.rotation);
    }
    for (std::size_t i = 0; i < _logs.size() && i < loggingTruckLogs.size(); ++i) {
        if (Transform* log = loggingTruckLogs[i].Get()) {
            log->SetLocalPosition(_logs[i].position);
            log->SetLocalRotation(_logs[i].rotation);
        }
    }
}

void LoggingTruckSpawnLogs::SetLogsShown(bool shown) {
    for (const Ref<Transform>& log : loggingTruckLogs)
        if (Transform* t = log.Get()) t->sceneObject()->SetActive(shown);
}

}  // namespace farm
