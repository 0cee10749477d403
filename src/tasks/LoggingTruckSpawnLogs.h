#pragma once
// Puts the logging truck's trailer and logs back where they started at every free-ride task start
// (logs shown) and completion (logs hidden). The last log of the list is the one the winch
// carries, so it keeps wherever it is.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace farm {

class Transform;

class LoggingTruckSpawnLogs : public Component {
public:
    static constexpr std::string_view kTypeName = "LoggingTruckSpawnLogs";

    Ref<Transform> trailer;
    std::vector<Ref<Transform>> loggingTruckLogs;

    static void Describe(Fields<LoggingTruckSpawnLogs>& f);

    void Start() override;
    void LogsOn();
    void LogsOff();

private:
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };

    void RestorePlacements();
    void SetLogsShown(bool shown);

    bool _cached = false;
    Placement _trailer{};
    std::vector<Placement> _logs;
};

}  // namespace farm
