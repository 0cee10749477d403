#include "platform/core/Preferences.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/QuotedText.h"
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

// The file as a whole: anything else than a preferences object is damaged throughout.
bool IsPreferencesFile(const Json& j, std::string& reason) {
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
    return true;
}

// A value as JSON, cut short: a message shows what was there, not a whole file.
std::string Shown(const Json& value) {
    constexpr size_t kLongest = 80;
    std::string text = value.dump();
    if (text.size() <= kLongest) return text;
    size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return text.substr(0, cut) + "...";
    return text;
}

// One entry's value, or nothing with REASON set. Numbers the store can't hold are refused rather
// than wrapped or rounded: 2147483648 read as an int would come back as -2147483648.
std::optional<Value> ParseEntry(const Json& v, std::string& reason) {
    if (!v.is_object() || v.size() != 1) {
        reason = "is not {\"int\"|\"float\"|\"string\": value}";
        return std::nullopt;
    }
    const auto only = v.begin();  // items() would hand out a proxy that dies with this statement
    const std::string& kind = only.key();
    const Json& value = only.value();
    if (kind == "int" && value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()})
            return value.get<int>();
    } else if (kind == "int" && value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    } else if (kind == "float" && value.is_number()) {
        const auto x = value.get<double>();
        if (std::isfinite(x) && std::abs(x) <= std::numeric_limits<float>::max())
            return static_cast<float>(x);
    } else if (kind == "string" && value.is_string()) {
        return value.get<std::string>();
    } else if (kind == "int" || kind == "float" || kind == "string") {
        reason = "has " + Shown(value) + ", not " + std::string(Article(kind)) + " " + kind;
        return std::nullopt;
    } else {
        reason = "is not {\"int\"|\"float\"|\"string\": value}";
        return std::nullopt;
    }
    reason = "has " + Shown(value) + ", out of range for " + std::string(Article(kind)) + " " + kind;
    return std::nullopt;
}

// Every sound entry is kept; each one that isn't is left out with a warning naming it.
// Returns how many were left out.
int ParseEntries(const Json& entries, std::map<std::string, Value, std::less<>>& out) {
    int dropped = 0;
    for (const auto& [key, v] : entries.items()) {
        std::string reason;
        if (std::optional<Value> value = ParseEntry(v, reason)) {
            out[key] = std::move(*value);
            continue;
        }
        ++dropped;
        Log::Warning("Preferences entry " + Quoted(key) + " " + reason + "; it is left out");
    }
    return dropped;
}

constexpr double kFirstBackoff = 1;
constexpr double kLongestBackoff = 60;

void Load(Store& s) {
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
    if (j.is_discarded()) reason = "malformed JSON";
    if (!j.is_discarded() && IsPreferencesFile(j, reason)) {
        if (ParseEntries(j["entries"], s.entries) == 0) return;
        // The file as it was is kept for the player; the sound entries are written back at the end
        // of the frame, so the warnings are not repeated at every start.
        const std::string copy = files::CopyAside(path, bytes);
        if (!copy.empty()) Log::Warning("Preferences file " + path + " as it was is kept as " + copy);
        s.dirty = true;
        return;
    }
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

PreferenceKind Preferences::KindOf(std::string_view key) {
    const Store& s = Loaded();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return PreferenceKind::None;
    if (std::holds_alternative<int>(it->second)) return PreferenceKind::Int;
    if (std::holds_alternative<float>(it->second)) return PreferenceKind::Float;
    return PreferenceKind::String;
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
