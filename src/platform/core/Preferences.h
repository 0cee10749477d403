#pragma once
// The key-value preference store: integer, float and string entries, kept in prefs.json in the
// persistent data directory:
//
//   {"format": "farm-prefs", "version": 1,
//    "entries": {"GoldCurrent": {"int": 400}, "volume": {"float": 0.5}, "name": {"string": "x"}}}
//
// Changes are written at the end of the frame they happen in, or at once by Save(), always
// atomically, and only when something changed. After a failed write the end-of-frame flush backs
// off (1 s, doubling up to a minute); Save() tries at once. A file that can't be read is
// reported, moved aside and replaced by an empty store.

#include <string>
#include <string_view>

namespace farm {

enum class PreferenceKind { None, Int, Float, String };

class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    /// The kind of the entry, or None without one (a reader that warns about an entry of the wrong kind).
    static PreferenceKind KindOf(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes pending changes now (nothing when nothing changed).
    static void Save();
    /// Writes pending changes if there are any and no failed write is backing off (the engine
    /// calls this at the end of each frame).
    static void SaveIfChanged();
    /// Changes are pending and the last attempt to write them failed.
    static bool SaveFailing();

    /// Forgets the loaded store so the next access reads the file of the current data
    /// directory again (after --data-dir changes, in tests).
    static void Reload();
    static std::string FilePath();
};

}  // namespace farm
