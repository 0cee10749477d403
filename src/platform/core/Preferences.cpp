/*
 * Keeps typed key-value settings in memory and stores them in a JSON file. The first access
 * through Loaded reads the file; after that, getters and setters work on the map, and a change
 * only marks it dirty. Save writes the whole map if it is dirty, and SaveIfChanged calls it once
 * any back-off has passed. Reload swaps in a fresh store, which drops unsaved changes and makes
 * the next access read the file again.
 */
#include "platform/core/Preferences.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"

namespace farm {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::string lastSaveError;  // a failing disk is reported once, not every frame
    // After a failed write the end-of-frame flush waits this long (real seconds) before trying
    // again; a full disk would otherwise cost a write attempt every frame.
    double backoff = 0;
    // On the clock of Time::realtimeSinceStartup.
    double retryAt = 0;
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, Value, std::less<>> entries;
};

Store& S() {
    static Store store;
    return store;
}

// Entries go into `out` as they are read, so it may be partly filled when this returns false. Load
// therefore passes a local map and keeps it only on success.
bool ParseEntries(const Json& j, std::map<std::string, Value, std::less<>>& out, std::string& reason) {
    // The object test must come first, because value() throws on other JSON kinds.
    if (!j.is_object() || j.value("format", "") != "farm-prefs") {
        reason = "not a preferences file";
        return false;
    }
    if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<int>() != 1) {
        reason = "unsupported version";
        return false;
    }
    if (!j.contains("entries") || !j["entries"].is_object()) {
        reason = "no \"entries\" object";
        return false;
    }
    for (auto it = j["entries"].begin(); it != j["entries"].end(); ++it) {
        const Json& v = it.value();
        // One member per entry keeps its kind unambiguous: {"int": 3} passes, {"int": 3, "float":
        // 3} doesn't. A single bad entry rejects the whole file.
        if (!v.is_object() || v.size() != 1) {
            reason = "entry \"" + it.key() + "\" is not {\"int\"|\"float\"|\"string\": value}";
            return false;
        }
        // The integer test is strict, so {"int": 3.5} is refused, while {"float": 3} is accepted.
        if (v.contains("int") && v["int"].is_number_integer())
            out[it.key()] = v["int"].get<int>();
        else if (v.contains("float") && v["float"].is_number())
            out[it.key()] = v["float"].get<float>();
        else if (v.contains("string") && v["string"].is_string())
            out[it.key()] = v["string"].get<std::string>();
        else {
            reason = "entry \"" + it.key() + "\" has a value of the wrong kind";
            return false;
        }
    }
    return true;
}

constexpr double kFirstBackoff = 1;
constexpr double kLongestBackoff = 60;

void Load(Store& s) {
    // Set before any reading, so a missing or unreadable file also counts as loaded and isn't
    // tried again at every access.
    s.loaded = true;
    s.dirty = false;
    s.entries.clear();
    const std::string path = Preferences::FilePath();
    // A write cut off by a crash leaves its temporary; the file it was to replace is intact.
    if (files::IsPlainFile(path + ".tmp")) files::Remove(path + ".tmp");
    if (!files::Exists(path)) return;
    std::string bytes, error, reason;
    if (!files::ReadAll(path, bytes, &error)) {
        Log::Error("Preferences can't be read (" + error + "); starting without them");
        return;
    }
    Json j = Json::parse(bytes, nullptr, false);
    std::map<std::string, Value, std::less<>> entries;
    if (j.is_discarded()) reason = "malformed JSON";
    if (!j.is_discarded() && ParseEntries(j, entries, reason)) {
        s.entries = std::move(entries);
        return;
    }
    // Moving the file keeps its content from being overwritten by the next save. An empty result
    // means the move failed.
    const std::string aside = files::MoveAside(path);
    Log::Error("Preferences file " + path + " is damaged (" + reason + "); " +
               (aside.empty() ? "it could not be moved aside" : "kept as " + aside) +
               "; starting with empty preferences");
}

// Functions that need the entries come through here; S() alone returns the store without touching
// the disk.
Store& Loaded() {
    Store& s = S();
    if (!s.loaded) Load(s);
    return s;
}

template <class T>
T Get(std::string_view key, T fallback) {
    // There is no conversion between kinds: a key stored with SetInt gives GetFloat its fallback.
    Store& s = Loaded();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;  // an entry of another kind reads as absent
}

void Set(std::string_view key, Value value) {
    Store& s = Loaded();
    auto it = s.entries.find(key);
    // Variants are equal only if kind and value both match, so replacing int 1 with float 1 is a
    // change, but setting the same value again causes no write.
    if (it != s.entries.end() && it->second == value) return;
    s.entries[std::string(key)] = std::move(value);
    s.dirty = true;
}

// Must stay in step with ParseEntries, which checks this format name, version and entry shape. An
// int 3 under "coins" is written as "coins": {"int": 3}.
Json ToJson(const Store& s) {
    Json entries = Json::object();
    for (const auto& [key, value] : s.entries) {
        if (const int* i = std::get_if<int>(&value))
            entries[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            entries[key] = {{"float", *f}};
        else
            entries[key] = {{"string", std::get<std::string>(value)}};
    }
    return {{"format", "farm-prefs"}, {"version", 1}, {"entries", entries}};
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
bool Preferences::HasKey(std::string_view key) {
    return Loaded().entries.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    s.dirty = true;
}

void Preferences::DeleteAll() {
    Store& s = Loaded();
    if (s.entries.empty()) return;
    s.entries.clear();
    s.dirty = true;
}

// Doesn't look at retryAt, so a direct call tries the disk at once even during a back-off.
void Preferences::Save() {
    Store& s = Loaded();
    if (!s.dirty) return;  // an unchanged store is not written again
    std::string error;
    if (!files::WriteAtomically(FilePath(), ToJson(s).dump(2) + "\n", &error)) {
        if (error != s.lastSaveError) Log::Error("Preferences not saved: " + error);
        s.lastSaveError = error;
        // Repeated failures wait 1, 2, 4, 8, 16 and 32 seconds, then 60, as the cap cuts off 64.
        s.backoff = s.backoff == 0 ? kFirstBackoff : std::min(s.backoff * 2, kLongestBackoff);
        s.retryAt = Time::realtimeSinceStartup() + s.backoff;
        return;  // stays dirty: tried again at the next save point or after the back-off
    }
    s.dirty = false;
    s.lastSaveError.clear();
    s.backoff = 0;
}

void Preferences::SaveIfChanged() {
    // Uses S() and not Loaded(), so a flush never causes the first read of the file.
    Store& s = S();
    if (s.loaded && s.dirty && Time::realtimeSinceStartup() >= s.retryAt) Save();
}

bool Preferences::SaveFailing() {
    const Store& s = S();
    // Dirty alone only means there are unsaved changes; the stored error shows that an attempt to
    // write them failed.
    return s.dirty && !s.lastSaveError.empty();
}

void Preferences::Reload() {
    S() = Store{};
}

std::string Preferences::FilePath() {
    return Application::persistentDataPath() + "/prefs.json";
}

namespace {
[[maybe_unused]] const bool kPreferencesResetRegistered = ProcessState::Register(&Preferences::Reload);
}  // namespace

}  // namespace farm
