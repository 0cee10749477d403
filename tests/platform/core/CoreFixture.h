/*
 * Turns component callbacks into text so that a test can compare their exact order. Recorder
 * appends its label, a dot and the callback's name to one process-wide journal, which the fixture
 * empties before the test body runs.
 */
#pragma once
// Shared helpers for the core tests: an engine with a quiet log, and a component that records
// the moments it sees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSandbox.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace farm::test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Component {
public:
    static constexpr std::string_view kTypeName = "Recorder";
    std::string label = "r";
    static void Describe(Fields<Recorder>& f) { f("label", &Recorder::label); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* moment) { Journal().push_back(label + "." + moment); }
};

class CoreTest : public ::testing::Test {
protected:
    // The journal is static and outlives a test, so entries left by an earlier one would break
    // exact comparisons.
    CoreTest() { Journal().clear(); }

    // Members are built in this order and destroyed in reverse, so the sandbox surrounds the
    // engine's whole life.
    TestSandbox sandbox;
    Engine engine;
    LogCapture log;
};

}  // namespace farm::test
