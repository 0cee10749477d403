#pragma once
// The hauled logs and the small parts of the log chain.
//   HauledLog ("Log" in scene data): a hauled log; touching the ground ("Terrain") loses the level.
//   LogKostil: a towable logging truck's logs rest without bodies, and get them 3 s after the
//     truck is coupled (so they do not fly off while it is drawn onto the fork).
//   LoggingTruckLog: a log on the logging truck, whose body sleeps easily.
//   LogTrigger: the load bed; cargo that enters rides on it as a child.
//   LogDestroy: a log that goes away once it is switched off.
//   LogsLoadTrigger, HarvesterHandHandler, LogsSpawnPoint: markers for the scene.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class CarEvacuation;

class HauledLog : public Component {
public:
    static constexpr std::string_view kTypeName = "Log";
    static constexpr std::string_view kGroundName = "Terrain";
    static void Describe(Fields<HauledLog>&) {}
    void OnCollisionEnter(const Collision& collision) override;
};

class LogKostil : public Component {
public:
    static constexpr std::string_view kTypeName = "LogKostil";
    static constexpr float kDelaySeconds = 3;
    std::vector<Ref<SceneObject>> logGameobjects;
    bool logsWithRigidbody = false;
    float timerForRBEnabling = 0;
    static void Describe(Fields<LogKostil>& f) { f("logGameobjects", &LogKostil::logGameobjects); }

    void Awake() override;
    void FixedUpdate() override;

private:
    void GiveLogsBodies();
    void TakeLogsBodies();
    Ref<CarEvacuation> _ce;
};

class LoggingTruckLog : public Component {
public:
    static constexpr std::string_view kTypeName = "LoggingTruckLog";
    static void Describe(Fields<LoggingTruckLog>&) {}
    void Start() override;
};

class LogTrigger : public Component {
public:
    static constexpr std::string_view kTypeName = "LogTrigger";
    static void Describe(Fields<LogTrigger>&) {}
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class LogDestroy : public Component {
public:
    static constexpr std::string_view kTypeName = "LogDestroy";
    static void Describe(Fields<LogDestroy>&) {}
    void OnDisable() override;
};

class LogsLoadTrigger : public Component {
public:
    static constexpr std::string_view kTypeName = "LogsLoadTrigger";
    static void Describe(Fields<LogsLoadTrigger>&) {}
};

class HarvesterHandHandler : public Component {
public:
    static constexpr std::string_view kTypeName = "HarvesterHandHandler";
    static void Describe(Fields<HarvesterHandHandler>&) {}
};

class LogsSpawnPoint : public Component {
public:
    static constexpr std::string_view kTypeName = "LogsSpawnPoint";
    Vector3 spawnPos{0}, spawnRot{0};  // no logic reads them
    static void Describe(Fields<LogsSpawnPoint>& f) {
        f("spawnPos", &LogsSpawnPoint::spawnPos)("spawnRot", &LogsSpawnPoint::spawnRot);
    }
};

}  // namespace farm
