// The handling of every drivable vehicle of the game scene, measured headless on a test ground and
// printed as a table: the time from rest to top speed, the top speed, how far it coasts from top
// speed with no input on flat ground and down a slope, and its turning circle at 5 and 30 km/h.
//
//   build/bin/handling_table [--slope DEGREES]
//
// Each vehicle is taken from scenes/game.json with only its body, box, controller and wheels, so
// the figures are the vehicle's own and not those of the map or the game around it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Transform.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/RegisterVehicle.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using farm::Engine;
using farm::Json;
using farm::Vector3;
using farm::VehicleController;

constexpr double kStep = 1.0 / 60;
constexpr float kPi = 3.14159265f;

/// The vehicle's object with what drives it and nothing else: no model, lights, tools or game parts.
Json Stripped(Json vehicle) {
    static const char* kKept[] = {"Rigidbody", "BoxCollider", "VehicleController"};
    Json components = Json::array();
    for (Json& c : vehicle["components"]) {
        const std::string type = c.value("type", "");
        if (std::find_if(std::begin(kKept), std::end(kKept), [&](const char* k) { return type == k; }) ==
            std::end(kKept))
            continue;
        if (type == "VehicleController") {
            for (Json& w : c["wheels"]) w.erase("model");
            c.erase("dashboardCanvas");
            c["controlEnabled"] = true;
        }
        components.push_back(c);
    }
    Json children = Json::array();
    for (Json& child : vehicle["children"])
        for (const Json& c : child.value("components", Json::array()))
            if (c.value("type", "") == "WheelCollider") children.push_back(child);
    vehicle["components"] = components;
    vehicle["children"] = children;
    vehicle["active"] = true;
    vehicle.erase("tag");
    vehicle.erase("layer");
    return vehicle;
}

/// A world of one vehicle on a ground 4 km long, tilted `slope` degrees so +Z runs downhill.
class Ground {
public:
    Ground(const Json& vehicle, float slope) {
        const float lift = 1.0f;  // the vehicle starts this far over the surface
        // A terrain ramp (a long box's ray casts are not exact enough for wheels): 2 km falling
        // along +Z, its top 100 m behind the start.
        constexpr int kRes = 33;
        constexpr float kLength = 2000, kBehind = 100;
        const float drop = kLength * std::tan(slope * kPi / 180);
        Json heights = Json::array();
        for (int row = 0; row < kRes; ++row)
            for (int column = 0; column < kRes; ++column)
                heights.push_back(1.0f - float(row) / float(kRes - 1));
        Json data = {{"heightmapResolution", kRes},
                     {"size", {200, std::max(drop, 0.01f), kLength}},
                     {"source", slope > 0 ? "Heights" : "Flat"},
                     {"heights", heights}};
        Json ground = {
            {"name", "Ground"},
            {"position", {-100, 0, -kBehind}},
            {"components", {{{"type", "Terrain"}, {"terrainData", data}}, {{"type", "TerrainCollider"}}}}};
        const float startHeight = slope > 0 ? drop * (1 - kBehind / kLength) : 0;
        Json car = Stripped(vehicle);
        car["position"] = {0, startHeight + lift, 0};
        car["rotation"] = {slope, 0, 0};
        Json scene = {{"objects", {ground, car}}};
        auto loaded = farm::LoadSceneJson(scene, "handling.json", engine.templates());
        if (!loaded.ok) {
            std::fprintf(stderr, "handling_table: %s\n", loaded.error.c_str());
            std::exit(1);
        }
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
        car_ = farm::FindObjectOfType<VehicleController>();
        engine.StepSeconds(1.5);  // settle on the suspension
    }

    VehicleController& car() { return *car_; }
    Vector3 position() const { return car_->transform()->position(); }
    float speed() const { return car_->speed(); }
    void Drive(float throttle, float steer) { car_->SetInputOverride(throttle, steer, false); }
    void Step() { engine.Step(kStep); }

    Engine engine;

private:
    VehicleController* car_ = nullptr;
};

struct Figures {
    float topKmh = 0, toTopSeconds = 0;
    float coastFlat = 0, coastDown = 0;
    bool stopsFlat = false, stopsDown = false;
    float downAfterKmh = 0;  // speed left after the downhill coast
    float circle5 = 0, circle30 = 0;
};

/// Full throttle from rest for up to 60 s: the top speed and when it was first within 1 km/h of it.
void Accelerate(Ground& g, Figures& f) {
    std::vector<float> speeds;
    g.Drive(1, 0);
    for (int i = 0; i < 60 * 60; ++i) {
        g.Step();
        speeds.push_back(g.speed());
    }
    f.topKmh = *std::max_element(speeds.begin(), speeds.end());
    for (size_t i = 0; i < speeds.size(); ++i)
        if (speeds[i] >= f.topKmh - 1) {
            f.toTopSeconds = float(double(i + 1) * kStep);
            break;
        }
}

/// From top speed, no input: the distance rolled until it stands (or 90 s are up).
float Coast(Ground& g, bool& stopped) {
    g.Drive(1, 0);
    for (int i = 0; i < 40 * 60; ++i) g.Step();
    const Vector3 from = g.position();
    g.Drive(0, 0);
    float travelled = 0;
    Vector3 last = from;
    stopped = false;
    for (int i = 0; i < 90 * 60; ++i) {
        g.Step();
        travelled += glm::length(g.position() - last);
        last = g.position();
        if (std::abs(g.speed()) < 0.5f) {
            stopped = true;
            break;
        }
    }
    return travelled;
}

/// Full lock right at a held `kmh`: the diameter of the circle the body's centre drives.
float TurningCircle(Ground& g, float kmh) {
    g.Drive(1, 0);
    for (int i = 0; i < 30 * 60 && g.speed() < kmh; ++i) g.Step();
    if (g.speed() < kmh - 1) return NAN;  // never gets there
    float yawSum = 0, speedSum = 0;
    Vector3 lastForward = g.car().transform()->forward();
    for (int i = 0; i < 8 * 60; ++i) {
        const float throttle = std::clamp(0.3f + 0.4f * (kmh - g.speed()), 0.0f, 1.0f);
        g.Drive(throttle, 1);
        g.Step();
        if (i < 3 * 60) {
            lastForward = g.car().transform()->forward();
            continue;
        }
        const Vector3 forward = g.car().transform()->forward();
        yawSum += std::acos(std::clamp(glm::dot(forward, lastForward), -1.0f, 1.0f));
        lastForward = forward;
        auto* body = g.car().GetComponent<farm::Rigidbody>();
        speedSum += glm::length(body->velocity());
    }
    return yawSum > 1e-4f ? 2 * speedSum * float(kStep) / yawSum : NAN;
}

Figures Measure(const Json& vehicle, float slope) {
    Figures f;
    {
        Ground g(vehicle, 0);
        Accelerate(g, f);
    }
    {
        Ground g(vehicle, 0);
        f.coastFlat = Coast(g, f.stopsFlat);
    }
    {
        Ground g(vehicle, slope);
        f.coastDown = Coast(g, f.stopsDown);
        f.downAfterKmh = g.speed();
    }
    {
        Ground g(vehicle, 0);
        f.circle5 = TurningCircle(g, 5);
    }
    {
        Ground g(vehicle, 0);
        f.circle30 = TurningCircle(g, 30);
    }
    return f;
}

std::string Distance(float metres, bool stopped) {
    char text[32];
    if (stopped)
        std::snprintf(text, sizeof(text), "%.0f m", metres);
    else
        std::snprintf(text, sizeof(text), "no stop (%.0f m)", metres);
    return text;
}

std::string Circle(float metres) {
    if (std::isnan(metres)) return "-";
    char text[16];
    std::snprintf(text, sizeof(text), "%.1f m", metres);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    float slope = 6;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--slope") == 0 && i + 1 < argc) {
            slope = std::strtof(argv[++i], nullptr);
        } else {
            std::fprintf(stderr, "usage: handling_table [--slope DEGREES]\n");
            return 2;
        }
    }
    farm::Log::SetConsoleEnabled(false);
    farm::RegisterPhysicsComponents();
    farm::RegisterVehicleComponents();
    std::string sceneFile;
    {
        Engine probe;
        sceneFile = probe.assetDir() + "/scenes/game.json";
    }
    std::ifstream in(sceneFile);
    if (!in) {
        std::fprintf(stderr, "handling_table: cannot read %s\n", sceneFile.c_str());
        return 1;
    }
    const Json scene = Json::parse(in);
    std::printf(
        "| vehicle | 0 to top | top speed | coast, flat | coast, %.0f%% down | after the downhill coast "
        "| turning circle at 5 km/h | at 30 km/h |\n",
        std::tan(slope * kPi / 180) * 100);
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Json& object : scene["objects"]) {
        bool drivable = false;
        for (const Json& c : object.value("components", Json::array()))
            drivable |= c.value("type", "") == "VehicleController";
        if (!drivable) continue;
        const Figures f = Measure(object, slope);
        std::printf("| %s | %.1f s | %.1f km/h | %s | %s | %.1f km/h | %s | %s |\n",
                    object["name"].get<std::string>().c_str(), f.toTopSeconds, f.topKmh,
                    Distance(f.coastFlat, f.stopsFlat).c_str(), Distance(f.coastDown, f.stopsDown).c_str(),
                    f.downAfterKmh, Circle(f.circle5).c_str(), Circle(f.circle30).c_str());
        std::fflush(stdout);
    }
    return 0;
}
