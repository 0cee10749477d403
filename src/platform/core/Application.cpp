/*
 * Keeps the process-wide facts about the game in one AppState, which State() builds on first use,
 * so the static functions need no instance or set-up call. LoadConfig checks the file and passes
 * it to SetConfig, which copies the identifier and debug flag out of the JSON. persistentDataPath
 * builds the folder from that identifier unless an override is set.
 */
#include "platform/core/Application.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/ProcessState.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace farm {
namespace {

struct AppState {
    std::string dataPathOverride;
    std::string resolvedDataPath;
    std::string identifier = "com.farmgame.farm";
    bool debugBuild = false;
    Json config = Json::object();
};

AppState& State() {
    static AppState state;
    return state;
}

// An empty variable counts as unset. FARM_DATA_DIR is the whole path, without the identifier
// added; with only HOME=/home/player set, the default identifier gives
// /home/player/.local/share/com.farmgame.farm.
std::string DefaultDataPath(const std::string& identifier) {
    if (const char* env = std::getenv("FARM_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + identifier;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + identifier;
    return "./" + identifier;
}

// It names a folder, so nothing that could climb out of the data home.
bool IsSafeIdentifier(const std::string& id) {
    if (id.empty() || id == "." || id == "..") return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
    return true;
}

}  // namespace

// Worked out anew at each call, so a changed override, identifier or environment takes effect. The
// reference is to one shared string, which the next call overwrites.
const std::string& Application::persistentDataPath() {
    AppState& s = State();
    s.resolvedDataPath = s.dataPathOverride.empty() ? DefaultDataPath(s.identifier) : s.dataPathOverride;
    return s.resolvedDataPath;
}

void Application::SetPersistentDataPath(std::string folder) {
    State().dataPathOverride = std::move(folder);
}

const std::string& Application::identifier() {
    return State().identifier;
}

bool Application::isDebugBuild() {
    return State().debugBuild;
}

// SetConfig runs only after the checks have passed, so a rejected file leaves the earlier
// configuration in place.
bool Application::LoadConfig(const std::string& path, std::string* error) {
    if (!files::AbsentOrPlain(path, error)) return false;
    std::ifstream in(path);
    if (!in) return true;
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = path + ": not a JSON object";
        return false;
    }
    if (j.contains("bundleIdentifier") &&
        (!j["bundleIdentifier"].is_string() || !IsSafeIdentifier(j["bundleIdentifier"].get<std::string>()))) {
        if (error) *error = path + ": \"bundleIdentifier\" must be letters, digits, '.', '-' or '_'";
        return false;
    }
    if (j.contains("debugBuild") && !j["debugBuild"].is_boolean()) {
        if (error) *error = path + ": \"debugBuild\" must be true or false";
        return false;
    }
    SetConfig(std::move(j));
    return true;
}

const Json& Application::config() {
    return State().config;
}

// Both fields must be read before the move empties `config`. value() throws when `config` is not
// an object or a key holds another type; LoadConfig rules that out first, and direct callers must
// do the same.
void Application::SetConfig(Json config) {
    AppState& s = State();
    s.identifier = config.value("bundleIdentifier", std::string("com.farmgame.farm"));
    s.debugBuild = config.value("debugBuild", false);
    s.config = std::move(config);
}

namespace {
[[maybe_unused]] const bool kApplicationResetRegistered =
    ProcessState::Register([] { State() = AppState{}; });
}  // namespace

}  // namespace farm
