#pragma once
// The lights of one approach to a crossing: green, amber, red on a fixed cycle, with its stop
// lines' `redLight` set through amber and red so the cars there queue and then go. Two approaches
// that cross run half a cycle apart (`offset`); the clearance is the time both show red.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class SceneObject;
class Waypoint;

class TrafficLight : public Component {
public:
    static constexpr std::string_view kTypeName = "TrafficLight";
    enum class Lamp { Green, Amber, Red };

    std::vector<Ref<Waypoint>> stopNodes;
    Ref<SceneObject> redLamp;
    Ref<SceneObject> amberLamp;
    Ref<SceneObject> greenLamp;
    float greenSeconds = 12;
    float amberSeconds = 3;
    float clearSeconds = 2;
    /// Seconds into the cycle at the start.
    float offset = 0;

    static void Describe(Fields<TrafficLight>& f);

    /// The lamp lit `t` seconds into the cycle (green, amber, then red for the other approach's
    /// green, amber and both clearances).
    static Lamp LampAt(float t, float green, float amber, float clear);
    Lamp lamp() const { return _lamp; }

    void Start() override;
    void Update() override;

private:
    void Show(Lamp lamp);

    float _clock = 0;
    Lamp _lamp = Lamp::Green;
    bool _shown = false;
};

}  // namespace farm
