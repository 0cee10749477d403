/*
 * Tests where the program looks for its data folder. Most cases build a small folder tree in the
 * temporary directory, put a config/app.json in some places, and check which one the lookup picks:
 * beside the program, then under its prefix, then the installed folder. The last two tests use the
 * real program's folder and the FARM_ASSETS setting, which is put back afterwards so that tests do
 * not affect each other.
 */
#include "CaseNames.h"
#include "platform/core/AssetDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace farm::test {
namespace {

namespace fs = std::filesystem;

// A program at <root>/prefix/bin with three places its data may be.
enum Place { kBesideProgram, kUnderPrefix, kInstalled };

// One lookup case: which places hold data, which merely exist, and which one must be chosen.
struct LookupCase {
    const char* name;
    std::vector<Place> holding;  // the places that hold config/app.json
    std::vector<Place> bare;     // places that exist but hold no data
    Place expected;
};

// GoogleTest finds this function by its name and argument type and uses it to print a case by name
// in its messages.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

// Owns the folder tree: created before each test and removed with everything in it afterwards.
class AssetPlaces : public ::testing::Test {
protected:
    AssetPlaces() { fs::create_directories(programDir()); }
    ~AssetPlaces() override { fs::remove_all(root); }

    fs::path programDir() const { return root / "prefix" / "bin"; }
    fs::path PathOf(Place place) const {
        switch (place) {
            case kBesideProgram:
                return programDir() / "farm-data";
            case kUnderPrefix:
                return root / "prefix" / "share" / "games" / "farm";
            case kInstalled:
                return root / "usr" / "share" / "games" / "farm";
        }
        // Reached only for a value outside the three places; the switch returns for each of those.
        return {};
    }
    // Writes the one file that makes a place count as holding data. The stream is a temporary, so
    // the file is closed by the end of the statement and is complete when the lookup runs.
    void Fill(Place place) {
        fs::create_directories(PathOf(place) / "config");
        std::ofstream(PathOf(place) / "config" / "app.json") << "{}";
    }

    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the path, which is why the destructor has to clear it.
    fs::path root = fs::temp_directory_path() / ("farm_asset_dir_test_" + std::to_string(::getpid()));
};

class AssetDirectoryTest : public AssetPlaces, public ::testing::WithParamInterface<LookupCase> {};

// FARM_ASSETS set to a value (or unset) for one test, as it was afterwards.
class ScopedAssetsSetting {
public:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // no longer be valid after setenv. A null value removes the setting.
    explicit ScopedAssetsSetting(const char* value) {
        if (const char* env = std::getenv("FARM_ASSETS")) _saved = env;
        value ? ::setenv("FARM_ASSETS", value, 1) : ::unsetenv("FARM_ASSETS");
    }
    // Tells a setting that was absent from one that was empty: the first is removed again, the
    // second is set back to an empty string.
    ~ScopedAssetsSetting() {
        _saved ? ::setenv("FARM_ASSETS", _saved->c_str(), 1) : ::unsetenv("FARM_ASSETS");
    }
    // A copy would put the old value back a second time, possibly in the middle of another test.
    ScopedAssetsSetting(const ScopedAssetsSetting&) = delete;
    ScopedAssetsSetting& operator=(const ScopedAssetsSetting&) = delete;

private:
    std::optional<std::string> _saved;
};

TEST_P(AssetDirectoryTest, TakesTheFirstPlaceHoldingData) {
    const LookupCase& c = GetParam();
    for (Place p : c.holding) Fill(p);
    // Gives the place a folder of some other name, so that it exists and is not empty but lacks
    // the config file the lookup goes by.
    for (Place p : c.bare) fs::create_directories(PathOf(p) / "scenes");
    EXPECT_EQ(fs::path(FindAssetDir(programDir(), PathOf(kInstalled))), PathOf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Places, AssetDirectoryTest,
    ::testing::Values(
        LookupCase{"BesideProgramFirst", {kBesideProgram, kUnderPrefix, kInstalled}, {}, kBesideProgram},
        LookupCase{"PrefixBeforeInstalled", {kUnderPrefix, kInstalled}, {}, kUnderPrefix},
        LookupCase{"InstalledOnly", {kInstalled}, {}, kInstalled},
        LookupCase{"FolderWithoutConfigPassedOver", {kInstalled}, {kBesideProgram, kUnderPrefix}, kInstalled},
        // Nothing found: the installed folder, so the error that follows names it.
        LookupCase{"NoneHoldsData", {}, {kBesideProgram}, kInstalled}),
    [](const auto& test) { return std::string(test.param.name); });

// An empty program folder leaves nothing to search beside or above, so the answer is the installed
// folder.
TEST_F(AssetPlaces, UnknownProgramFolderMeansInstalled) {
    Fill(kInstalled);
    EXPECT_EQ(fs::path(FindAssetDir({}, PathOf(kInstalled))), PathOf(kInstalled));
}

// The build tree's programs find the source folder's data through bin/farm-data with no setting.
TEST(AssetDirectory, BuildTreeProgramFindsDataNextToItself) {
    // Clears the setting first, since a value in the environment of whoever runs the tests would
    // take precedence.
    ScopedAssetsSetting unset(nullptr);
    const fs::path found = DefaultAssetDir();
    EXPECT_EQ(found, RunningProgramDir() / "farm-data");
    EXPECT_TRUE(fs::is_regular_file(found / "config" / "app.json"));
}

// The setting is returned as given: the test creates no data at that path.
TEST(AssetDirectory, SettingComesFirst) {
    ScopedAssetsSetting set("/some/where");
    EXPECT_EQ(DefaultAssetDir(), "/some/where");
}

}  // namespace
}  // namespace farm::test
