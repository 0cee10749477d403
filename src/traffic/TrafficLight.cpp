/*
 * Adds frame time to a clock, works out the lamp from that time alone, and writes to the lamps and
 * stop nodes only when the lamp changes.
 */
#include "traffic/TrafficLight.h"

#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "traffic/Waypoint.h"

namespace farm {

void TrafficLight::Describe(Fields<TrafficLight>& f) {
    f("stopNodes", &TrafficLight::stopNodes)("redLamp", &TrafficLight::redLamp);
    f("amberLamp", &TrafficLight::amberLamp)("greenLamp", &TrafficLight::greenLamp);
    f("greenSeconds", &TrafficLight::greenSeconds)("amberSeconds", &TrafficLight::amberSeconds);
    f("clearSeconds", &TrafficLight::clearSeconds)("offset", &TrafficLight::offset);
}

TrafficLight::Lamp TrafficLight::LampAt(float t, float green, float amber, float clear) {
    // With the defaults a cycle is 34 seconds: green to 12, amber to 15, then red. An offset of 17
    // puts the crossing approach half a cycle on.
    const float cycle = 2 * (green + amber + clear);
    if (!(cycle > 0)) return Lamp::Red;
    // The inner fmod keeps the sign of t, so a cycle is added and the remainder taken again: -5
    // becomes 29, which is red.
    const float at = std::fmod(std::fmod(t, cycle) + cycle, cycle);
    if (at < green) return Lamp::Green;
    if (at < green + amber) return Lamp::Amber;
    return Lamp::Red;
}

void TrafficLight::Start() {
    _clock = offset;
    Show(LampAt(_clock, greenSeconds, amberSeconds, clearSeconds));
}

void TrafficLight::Update() {
    _clock += Time::deltaTime();
    const Lamp now = LampAt(_clock, greenSeconds, amberSeconds, clearSeconds);
    if (now != _lamp || !_shown) Show(now);
}

void TrafficLight::Show(Lamp lamp) {
    _lamp = lamp;
    _shown = true;
    for (const Ref<Waypoint>& node : stopNodes)
        if (Waypoint* w = node.Get()) w->redLight = lamp != Lamp::Green;
    if (SceneObject* o = redLamp.Get()) o->SetActive(lamp == Lamp::Red);
    if (SceneObject* o = amberLamp.Get()) o->SetActive(lamp == Lamp::Amber);
    if (SceneObject* o = greenLamp.Get()) o->SetActive(lamp == Lamp::Green);
}

}  // namespace farm
