/*
 * Gives widget tests a live engine whose scene comes from JSON and whose input comes from
 * simulated touches. The constructor registers the component types first, because Load resolves
 * type names from the JSON; Get then finds widgets by path, and Tap drives them through the input
 * service. Scene event entries that target a Probe leave their arguments in its list, in call
 * order, for a test to compare.
 */
#pragma once
// An engine with an 800 x 600 screen, the widget types registered, and scenes built from JSON.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "TestSandbox.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RegisterUi.h"

namespace farm::test {

// Notes the calls scene data makes to it.
class Probe : public Component {
public:
    static constexpr std::string_view kTypeName = "Probe";
    std::vector<std::string> calls;
    void Note(const std::string& what) { calls.push_back(what); }
    // Scene data reaches Note by this string, given as "method" in an event entry.
    static void Describe(Fields<Probe>& f) { f.Action("Note", &Probe::Note); }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        RegisterUiComponents();
        ComponentRegistry::Instance().Register<Probe>();
        input.SetScreenSize(800, 600);
    }

    /// Loads `objects` (a JSON array) into the active scene.
    void Load(const std::string& objects) {
        SceneLoadResult r =
            LoadSceneJson(Json::parse("{\"objects\": " + objects + "}"), "ui.json", engine.templates());
        // On failure this leaves only Load, not the test that called it.
        ASSERT_TRUE(r.ok) << r.error;
        for (auto& root : r.roots) engine.activeScene().AddRoot(std::move(root));
    }
    template <class T>
    T& Get(const char* path) {
        SceneObject* o = FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        T* t = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    void Tap(Vector2 at, int finger = 0) {
        input.BeginTouch(finger, at);
        input.EndTouch(finger, at);
    }

    TestSandbox sandbox;
    Engine engine;
    LogCapture log;
    // Bound from engine, so it must stay declared after it: members are initialised in declaration
    // order.
    InputSystem& input = engine.Service<InputSystem>();
};

}  // namespace farm::test
