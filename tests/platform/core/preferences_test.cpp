/*
 * Drives the static key-value store through set, save, forget and read again, and checks the
 * values, the files on disk and the log. Reload stands in for a restart: it drops what memory
 * holds and reads the file under the current data path. Changes reach that file in two ways, at
 * the end of a frame (engine.Step) or at once (Save), and the tests tell the two apart. The last
 * two tests turn to the choice of the data directory and to atomic file writing on its own.
 */
#include "platform/core/Preferences.h"
#include "CaseNames.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "CoreFixture.h"
#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"

namespace farm::test {
namespace {

// The member dir is declared last, yet it is initialised before the constructor's body runs, so
// the body can use it.
class PreferencesTest : public CoreTest {
protected:
    PreferencesTest() {
        // The directory's name depends only on the process id, so all tests of one run share it;
        // without this an earlier test's files would be read as this one's.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The path has to be set before Reload, which would otherwise read the file under the
        // previous path.
        Application::SetPersistentDataPath(dir.string());
        Preferences::Reload();
    }
    // The store is static and outlives the fixture. Reloading after the override is gone keeps
    // this test's entries from reaching the next one.
    ~PreferencesTest() override {
        Application::SetPersistentDataPath({});
        Preferences::Reload();
    }
    std::vector<std::string> FilesInDir() {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        // A directory is listed in no set order. Sorted, "prefs.json" comes before
        // "prefs.json.damaged-...", because a prefix sorts before a longer name, and the tests
        // index on that.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The process id keeps test runs going on side by side out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm_prefs_test_" + std::to_string(::getpid()));
};

TEST_F(PreferencesTest, EntriesLastAcrossRuns) {
    Preferences::SetInt("GoldCurrent", 400);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("name", "Ana");
    Preferences::Save();
    // From here on the values can only come from the file.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("GoldCurrent"), 400);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "Ana");
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);  // another kind reads as absent
}

TEST_F(PreferencesTest, ChangesAreWrittenAtTheEndOfTheFrame) {
    Preferences::SetInt("firstRun", 0);
    // The fixture emptied the directory, so a file here would mean that SetInt itself had written
    // it.
    EXPECT_FALSE(files::Exists(Preferences::FilePath()));
    engine.Step(0.01);
    // Without this, HasKey would be answered from memory and prove nothing about the file. The
    // stored value is 0, so the test asks for the key, not the value.
    Preferences::Reload();
    EXPECT_TRUE(Preferences::HasKey("firstRun"));
}

TEST_F(PreferencesTest, AnUnchangedStoreIsNotWrittenAgain) {
    Preferences::SetInt("a", 1);
    Preferences::Save();
    // The same entries in a hand-written layout: a rewrite would show.
    const std::string byHand = R"({"format": "farm-prefs", "version": 1, "entries": {"a": {"int": 1}}})";
    files::WriteAtomically(Preferences::FilePath(), byHand);
    Preferences::Reload();
    // Setting the value already held must not count as a change. Both ways of writing then get
    // their chance, Save and the frame end, before the bytes are compared.
    Preferences::SetInt("a", 1);
    Preferences::Save();
    engine.Step(0.01);
    std::string content;
    files::ReadAll(Preferences::FilePath(), content);
    EXPECT_EQ(content, byHand);
}

TEST_F(PreferencesTest, AFailedWriteBacksOffAtTheFrameEndButASavePointTriesAtOnce) {
    // A directory standing where the temporary file should go makes opening it fail, even for
    // root, whom file permissions would not stop.
    const std::string blocked = Preferences::FilePath() + ".tmp";
    std::filesystem::create_directories(blocked);  // every write fails, as on a full disk
    Preferences::SetInt("a", 1);
    engine.Step(0.01);
    EXPECT_TRUE(Preferences::SaveFailing());
    std::filesystem::remove_all(blocked);
    // The obstacle is already gone, so a missing file after 0.8 s is due to the wait alone. The
    // next 0.4 s brings the total to 1.2 s, past the one-second back-off.
    engine.StepSeconds(0.8);  // within the first second of back-off nothing is tried
    EXPECT_FALSE(files::Exists(Preferences::FilePath()));
    engine.StepSeconds(0.4);
    EXPECT_TRUE(files::Exists(Preferences::FilePath()));
    EXPECT_FALSE(Preferences::SaveFailing());

    // The success above ended the first spell of failures, so this failure opens a second one and
    // is reported again: two messages in all.
    std::filesystem::create_directories(blocked);
    Preferences::SetInt("a", 2);
    engine.Step(0.01);
    EXPECT_TRUE(Preferences::SaveFailing());
    std::filesystem::remove_all(blocked);
    // No time passes between the failed frame and this call, so the write succeeds only because
    // Save does not wait for the back-off.
    Preferences::Save();
    EXPECT_FALSE(Preferences::SaveFailing());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    // Reported once for each spell of failures, not once a frame.
    EXPECT_EQ(log.Count("Preferences not saved: can't create " + blocked + ": Is a directory"), 2);
}

TEST_F(PreferencesTest, AWriteLeftUnfinishedIsRemovedAtTheNextStart) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before Reload
    // looks.
    std::ofstream(Preferences::FilePath() + ".tmp") << "{\"format\": \"farm-pr";
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    // The cut-off text is neither taken over as the store nor kept aside as a damaged file.
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{});
}

TEST_F(PreferencesTest, DeleteOneAndDeleteAll) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    // Deleting a key that isn't there does nothing and leaves the others alone.
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    Preferences::DeleteAll();
    Preferences::Save();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, ADamagedFileIsReportedAndKeptAside) {
    // Not JSON, a version other than 1, entries that are no object, and a top level that is no
    // object: each of these costs the whole file.
    for (const char* content :
         {"{not json", R"({"format": "farm-prefs", "version": 2, "entries": {"a": {"int": 1}}})",
          R"({"format": "farm-prefs", "version": 1, "entries": [1]})", R"([1, 2])"}) {
        // A kept copy from the previous round would spoil the count of names below.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(Preferences::FilePath()) << content;
        log.Clear();
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("a"));
        ASSERT_EQ(log.Entries().size(), 1u) << content;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_NE(log.Entries()[0].message.find("is damaged"), std::string::npos);
        auto names = FilesInDir();
        // The damaged file was moved, not copied: no prefs.json is left until the next save.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].starts_with("prefs.json.damaged-")) << names[0];

        // The kept copy is never overwritten by the next save.
        Preferences::SetInt("a", 1);
        Preferences::Save();
        std::string kept;
        files::ReadAll((dir / names[0]).string(), kept);
        EXPECT_EQ(kept, content);
    }
}

// One entry the store can't hold, beside the player's gold: the entry is left out with a warning
// naming it, the gold stays, the file as it was is kept aside and the sound entries are written
// back, so the next start reads them without a word.
struct HostileEntry {
    // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
    const char* name;
    const char* entry;  // the JSON of the entry "bad"; a null message: kept as it stands
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the
// struct's raw bytes, which are just pointers.
void PrintTo(const HostileEntry& c, std::ostream* os) {
    *os << c.entry;
}

class PreferencesEntryTest : public PreferencesTest, public ::testing::WithParamInterface<HostileEntry> {};

TEST_P(PreferencesEntryTest, OneBadEntryCostsOnlyItself) {
    const HostileEntry& c = GetParam();
    // The closing "}}" ends the entries and the file's object. The inserted text may hold several
    // entries, as LimitsThatFit does with three.
    const std::string content =
        R"({"format": "farm-prefs", "version": 1, "entries": {"GoldCurrent": {"int": 1234}, )" +
        std::string(c.entry) + "}}";
    std::ofstream(Preferences::FilePath()) << content;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("GoldCurrent"), 1234) << c.entry;
    if (!c.message) {
        EXPECT_TRUE(log.Entries().empty()) << c.entry;
        EXPECT_EQ(FilesInDir(), std::vector<std::string>{"prefs.json"});
        return;
    }
    EXPECT_EQ(Preferences::HasKey("bad"), false) << c.entry;
    ASSERT_EQ(log.Entries().size(), 2u) << c.entry;
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message, c.message);
    const std::vector<std::string> names = FilesInDir();
    // Here the store's own file stands beside the copy, unlike after a wholly damaged file. The
    // copy has the longer name and so sorts second.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[1].starts_with("prefs.json.damaged-")) << names[1];
    std::string kept;
    files::ReadAll((dir / names[1]).string(), kept);
    EXPECT_EQ(kept, content);

    // The frame end lets any pending write happen, and the cleared log then holds only what the
    // second Reload says. A bad entry still in the file would warn again.
    engine.Step(0.01);
    log.Clear();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("GoldCurrent"), 1234);
    EXPECT_TRUE(log.Entries().empty());
}

// The int cases sit one step outside -2147483648 to 2147483647. 18446744073709551615 is 2^64 - 1,
// which would turn into -1 if it were squeezed into a signed type. 1e39 is finite as a double but
// lies beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, PreferencesEntryTest,
    ::testing::Values(
        HostileEntry{"FloatForAnInt", R"("bad": {"int": 1.5})",
                     R"(Preferences entry "bad" has 1.5, not an int; it is left out)"},
        HostileEntry{"JustPastTheLargestInt", R"("bad": {"int": 2147483648})",
                     R"(Preferences entry "bad" has 2147483648, out of range for an int; it is left out)"},
        HostileEntry{
            "LargestUnsigned", R"("bad": {"int": 18446744073709551615})",
            R"(Preferences entry "bad" has 18446744073709551615, out of range for an int; it is left out)"},
        HostileEntry{"JustPastTheSmallestInt", R"("bad": {"int": -2147483649})",
                     R"(Preferences entry "bad" has -2147483649, out of range for an int; it is left out)"},
        HostileEntry{"PastTheLargestFloat", R"("bad": {"float": 1e39})",
                     R"(Preferences entry "bad" has 1e+39, out of range for a float; it is left out)"},
        HostileEntry{"TextForAnInt", R"("bad": {"int": "400"})",
                     R"(Preferences entry "bad" has "400", not an int; it is left out)"},
        HostileEntry{"NumberForAString", R"("bad": {"string": 5})",
                     R"(Preferences entry "bad" has 5, not a string; it is left out)"},
        HostileEntry{"UnknownKind", R"("bad": {"bool": true})",
                     R"(Preferences entry "bad" is not {"int"|"float"|"string": value}; it is left out)"},
        HostileEntry{"TwoKinds", R"("bad": {"int": 1, "float": 2})",
                     R"(Preferences entry "bad" is not {"int"|"float"|"string": value}; it is left out)"},
        HostileEntry{
            "ControlCharactersInTheKey", R"("bad\n\u0007key": 7)",
            R"(Preferences entry "bad\n\x07key" is not {"int"|"float"|"string": value}; it is left out)"},
        HostileEntry{"LimitsThatFit",
                     R"("low": {"int": -2147483648}, "high": {"int": 2147483647}, "f": {"float": -3.4e38})",
                     nullptr}),
    [](const ::testing::TestParamInfo<HostileEntry>& c) { return std::string(c.param.name); });

TEST_F(PreferencesTest, DataDirectoryComesFromTheOverrideThenTheEnvironment) {
    // Drops the fixture's override, which would otherwise win over both variables.
    Application::SetPersistentDataPath({});
    ::setenv("FARM_DATA_DIR", "/tmp/farm-env-dir", 1);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/farm-env-dir");
    ::unsetenv("FARM_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    // FARM_DATA_DIR is used as it stands, while XDG_DATA_HOME gets the application's identifier
    // added as a subdirectory.
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/xdg/" + Application::identifier());
    // XDG_DATA_HOME is still set here, so this shows the override winning over the environment.
    Application::SetPersistentDataPath("/tmp/cli");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/cli");
}

TEST(AtomicFile, ReplacesContentWholeAndLeavesNoTemporary) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("farm_atomic_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Neither dir nor "sub" exists at this point, so the first write also has to create the
    // directories on the way.
    const std::string path = (dir / "sub" / "save.dat").string();
    ASSERT_TRUE(files::WriteAtomically(path, "first"));
    ASSERT_TRUE(files::WriteAtomically(path, "second"));
    std::string content;
    files::ReadAll(path, content);
    EXPECT_EQ(content, "second");
    EXPECT_FALSE(files::Exists(path + ".tmp"));
    std::string error;
    // Nobody can create directories under /proc, not even root, so this write fails on any Linux
    // account.
    EXPECT_FALSE(files::WriteAtomically("/proc/farm-cannot/x", "y", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace farm::test
