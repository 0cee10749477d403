#pragma once
// One test's own process state. Every process-wide store that registered with ProcessState (the
// player's static values and events, preferences, layers, settings, the log's settings) starts at
// its start-up state; the log is quiet; the persistent data folder is an empty one of the test's
// own. All of it is put back when the sandbox goes, so the next test starts clean whatever ran.
//
// Declare it as a fixture's first member, before the engine, so it outlives everything the test
// made.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/ProcessState.h"

namespace farm::test {

class TestSandbox {
public:
    TestSandbox() : _dir(FreshDir()) {
        ProcessState::ResetAll();
        Log::SetConsoleEnabled(false);
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Application::SetPersistentDataPath(_dir.string());
        Preferences::Reload();
    }
    ~TestSandbox() {
        ProcessState::ResetAll();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    TestSandbox(const TestSandbox&) = delete;
    TestSandbox& operator=(const TestSandbox&) = delete;

    /// The test's persistent data folder (save file, preferences); empty at the start.
    const std::filesystem::path& dataDir() const { return _dir; }

private:
    static std::filesystem::path FreshDir() {
        static int made = 0;
        return std::filesystem::temp_directory_path() /
               ("farm_test_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    }

    std::filesystem::path _dir;
};

}  // namespace farm::test
