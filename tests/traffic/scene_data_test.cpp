// Traffic scene data that cannot work is refused at load, naming the file, the object and the field.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RegisterComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"

namespace farm::test {
namespace {

// The pool's keys: "Car", whose template drives, and "Crate", whose template does not.
const char* kPool = R"({"name": "Pool", "children": [
    {"name": "Car", "children": [{"name": "CarTemplate", "active": false, "components": [{"type": "CarAI"}]}]},
    {"name": "Crate", "children": [{"name": "CrateTemplate", "active": false}]}]})";
// Road and Verge share layer 20 on purpose, so a set on either one claims the same layer, while
// Path on 21 stays apart. Like the pool, this is a bare run of objects without brackets, to be
// joined with commas into a scene.
const char* kGround =
    R"({"name": "Road", "layer": 20}, {"name": "Path", "layer": 21}, {"name": "Verge", "layer": 20})";

// Takes the inside of the setOfBot array, one or more set objects parted by commas. The indexes in
// the expected errors count within it from 0: "[0].keys[1]" is the second key of the first set.
std::string Spawner(const std::string& sets) {
    return R"({"name": "Spawner", "components": [{"type": "BotController", "setOfBot": [)" + sets + "]}]}";
}

struct BadData {
    const char* label;
    std::string objects;
    const char* field;
    const char* says;
};

TEST(TrafficSceneDataTest, WhatCannotWorkIsRefusedNamingWhere) {
    RegisterComponents();
    Engine engine;
    // A set that is valid by itself. The two-sets case puts it first, so the refusal there falls
    // on entry [1], and the last check loads it alone.
    const std::string road = R"({"objectWithAllowedLayer": "/Road", "keys": ["Car"]})";
    const BadData cases[] = {
        {"a key the pool lacks", Spawner(R"({"objectWithAllowedLayer": "/Road", "keys": ["Car", "Bus"]})"),
         "BotController.setOfBot", "[0].keys[1]: \"Bus\" is not a key of the pool"},
        {"a template that does not drive",
         Spawner(R"({"objectWithAllowedLayer": "/Path", "keys": ["Crate"]})"), "BotController.setOfBot",
         "the template of \"Crate\" has no CarAI"},
        {"two sets on one layer",
         Spawner(road + R"(, {"objectWithAllowedLayer": "/Verge", "keys": ["Car"]})"),
         "BotController.setOfBot", "[1].objectWithAllowedLayer: layer 20 has a bot set already"},
        {"a next node that is no waypoint",
         R"({"name": "Lonely"}, {"name": "N0", "tag": "Node", "components": [{"type": "Waypoint",
             "possibleNodes": ["/Lonely"]}]})",
         "Waypoint.possibleNodes", "has no Waypoint"},
    };
    for (const BadData& c : cases) {
        // The pool and ground are the same in every scene, so a case differs from the loadable one
        // just by its own objects.
        const std::string text =
            std::string(R"({"objects": [)") + kPool + ", " + kGround + ", " + c.objects + "]}";
        const SceneLoadResult r = LoadSceneJson(Json::parse(text), "traffic.json", engine.templates());
        EXPECT_FALSE(r.ok) << c.label;
        EXPECT_NE(r.error.find("traffic.json"), std::string::npos) << c.label << ": " << r.error;
        EXPECT_NE(r.error.find(c.field), std::string::npos) << c.label << ": " << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.label << ": " << r.error;
    }
    // The counterpart to the refusals: the shared pool and ground load with a valid set, so the
    // errors above come from the bad part of each case.
    const std::string good =
        std::string(R"({"objects": [)") + kPool + ", " + kGround + ", " + Spawner(road) + "]}";
    const SceneLoadResult ok = LoadSceneJson(Json::parse(good), "traffic.json", engine.templates());
    EXPECT_TRUE(ok.ok) << ok.error;
}

}  // namespace
}  // namespace farm::test
