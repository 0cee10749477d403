// The settings and keys read back from the preferences: what a bad or foreign entry falls to, and
// that nothing else is lost with it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "RegisterComponents.h"
#include "TestSandbox.h"
#include "platform/core/Preferences.h"
#include "platform/input/KeyBindings.h"
#include "settings/Settings.h"

namespace farm::test {
namespace {

namespace k = settings_keys;

// One bad entry and what must come of it. The name also steers the test: one containing "music",
// "shadows" or "steering" skips the check that this setting survived, so a case that spoils one of
// the three needs that word in its name, in lower case.
struct BadEntry {
    const char* name;
    // A function, because the cases are built before a test runs; the entry has to be written
    // inside the test, once its sandbox exists.
    std::function<void()> store;
    std::function<bool(const Settings&)> atDefault;
    const char* warned;  // part of the warning
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const BadEntry& entry, std::ostream* out) {
    *out << entry.name;
}

class SettingsReadTest : public ::testing::TestWithParam<BadEntry> {
protected:
    TestSandbox sandbox;
};

TEST_P(SettingsReadTest, ABadEntryFallsToItsDefaultWithAWarningAndTheOthersStay) {
    const BadEntry& c = GetParam();
    // The player's other choices, which must come through whatever the bad entry is.
    Preferences::SetFloat(k::kMusicVolume, 0.3f);
    Preferences::SetString(k::kShadows, "low");
    Preferences::SetInt(k::kSteering, 2);
    // Runs after the good entries are stored, so that a bad value replaces the good one under the
    // same key: "ultra" takes the place of "low". The other way round the good value would win and
    // there would be nothing to warn about.
    c.store();
    std::vector<std::string> warnings;
    const Settings s = ReadSettings(&warnings);
    EXPECT_TRUE(c.atDefault(s)) << c.name;
    // Exactly one warning shows that the good entries raised none. It has to be an ASSERT, since
    // the next lines index the first element.
    ASSERT_EQ(warnings.size(), 1u) << c.name;
    EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("the default"), std::string::npos) << warnings[0];
    const std::string name = c.name;
    // The setting this case spoiled is left out here, as it is at its default. "master volume as a
    // text" does not contain "music", so that case still expects the music volume of 0.3.
    if (name.find("music") == std::string::npos) {
        EXPECT_FLOAT_EQ(s.musicVolume, 0.3f) << c.name;
    }
    if (name.find("shadows") == std::string::npos) {
        EXPECT_EQ(s.display.shadows, ShadowQuality::Low) << c.name;
    }
    if (name.find("steering") == std::string::npos) {
        EXPECT_EQ(s.steering, 2) << c.name;
    }
}

// Stands at namespace scope so that the captureless lambdas below can compare with it; they are
// called in the test bodies, after it has been built.
const Settings kDefaults;

// The cases cover a value of the wrong type, a number out of range and an unknown word. Width and
// height fall together: a width of 100000 brings back both 1280 and 720, not a mix of a stored and
// a default side.
INSTANTIATE_TEST_SUITE_P(
    Entries, SettingsReadTest,
    ::testing::Values(
        BadEntry{"shadows from another version", [] { Preferences::SetString(k::kShadows, "ultra"); },
                 [](const Settings& s) { return s.display.shadows == kDefaults.display.shadows; },
                 "\"Settings.Shadows\" holds \"ultra\", not off, low or high"},
        BadEntry{"shadows as a number", [] { Preferences::SetInt(k::kShadows, 2); },
                 [](const Settings& s) { return s.display.shadows == kDefaults.display.shadows; },
                 "holds a whole number"},
        BadEntry{"music volume above 1", [] { Preferences::SetFloat(k::kMusicVolume, 7); },
                 [](const Settings& s) { return s.musicVolume == kDefaults.musicVolume; },
                 "holds 7, not 0 to 1"},
        BadEntry{"master volume as a text", [] { Preferences::SetString(k::kMasterVolume, "loud"); },
                 [](const Settings& s) { return s.masterVolume == kDefaults.masterVolume; }, "holds a text"},
        BadEntry{"a window too wide", [] { Preferences::SetInt(k::kWindowWidth, 100000); },
                 [](const Settings& s) { return s.display.width == 1280 && s.display.height == 720; },
                 "\"Settings.WindowWidth\" holds 100000"},
        BadEntry{"full screen neither 0 nor 1", [] { Preferences::SetInt(k::kFullScreen, 5); },
                 [](const Settings& s) { return !s.display.fullScreen; }, "not 0 or 1"},
        BadEntry{"render scale too small", [] { Preferences::SetFloat(k::kRenderScale, 0.1f); },
                 [](const Settings& s) { return s.display.renderScale == 0; }, "0 (automatic) or 0.25 to 1"},
        BadEntry{"steering of no kind", [] { Preferences::SetInt(k::kSteering, 9); },
                 [](const Settings& s) { return s.steering == 0; }, "\"SteeringType\" holds 9"}),
    [](const ::testing::TestParamInfo<BadEntry>& entry) {
        // GoogleTest takes only letters, digits and underscores in a case name, and the names must
        // differ within the suite. "music volume above 1" becomes "music_volume_above_1".
        std::string name = entry.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(SettingsRead, SoundEntriesComeBackAsWritten) {
    TestSandbox sandbox;
    Settings s;
    // Values such as 1920, 0.75 and steering 1 differ from the defaults of 1280, 0 and 0, so an
    // entry lost on the way breaks the equality below. The music volume of 0 is the low end of its
    // range and must come back without a warning.
    s.display = {1920, 1080, true, false, 0.75f, ShadowQuality::Off};
    s.masterVolume = 0.4f, s.musicVolume = 0, s.effectsVolume = 0.9f;
    s.steering = 1, s.invertLook = true;
    WriteSettings(s);
    Preferences::Save();
    Preferences::Reload();
    std::vector<std::string> warnings;
    EXPECT_EQ(ReadSettings(&warnings), s);
    EXPECT_TRUE(warnings.empty());
}

class KeyBindingsReadTest : public ::testing::Test {
protected:
    KeyBindingsReadTest() { RegisterComponents(); }
    // Reads into the same bindings each time, so a second call in one test also shows that a new
    // read replaces the keys left by the one before.
    std::vector<std::string> Read() {
        std::vector<std::string> warnings;
        ReadKeyBindings(bindings, &warnings);
        return warnings;
    }
    // Builds the preference name of an action: "lights" gives "Keys.lights".
    static std::string Key(const char* action) { return std::string(k::kKeyPrefix) + action; }
    TestSandbox sandbox;
    KeyBindings bindings;
};

TEST_F(KeyBindingsReadTest, ABadKeyFallsToItsDefaultAndTheOthersStay) {
    struct Case {
        const char* stored;
        const char* warned;
    };
    // The preferences and the bindings carry over from one round to the next; each round
    // overwrites the entry for lights and reads again.
    for (const Case& c : {Case{"warp drive", "which is no key"}, Case{"escape", "which no action can take"},
                          Case{"", "which is no key"}}) {
        Preferences::SetString(Key("lights"), c.stored);
        Preferences::SetString(Key("couple"), "u");
        const std::vector<std::string> warnings = Read();
        ASSERT_EQ(warnings.size(), 1u) << c.stored;
        EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
        EXPECT_EQ(bindings.KeyOf("lights"), "l") << c.stored;
        EXPECT_EQ(bindings.KeyOf("couple"), "u") << c.stored;
    }
    // A number where a text belongs. It replaces the text entry of the same name, and the good key
    // of "couple" still stands, so one warning is expected.
    Preferences::SetInt(Key("lights"), 12);
    ASSERT_EQ(Read().size(), 1u);
    EXPECT_EQ(bindings.KeyOf("lights"), "l");
}

TEST_F(KeyBindingsReadTest, AKeyAskedForTwiceGoesToTheFirstAndTheOtherIsLeftWithoutOne) {
    // The player's choice wins over a default: lights on "n" leaves the next-vehicle action keyless.
    Preferences::SetString(Key("lights"), "n");
    // "next_vehicle" has no entry of its own and would get "n" by default. That key is taken by a
    // stored choice, so the action ends up without a key and the warning names both actions.
    std::vector<std::string> warnings = Read();
    EXPECT_EQ(bindings.KeyOf("lights"), "n");
    EXPECT_EQ(bindings.KeyOf("next_vehicle"), "");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Next vehicle has no key: N is the key of Lights"), std::string::npos)
        << warnings[0];
    // Two choices of one key: the first action in the table keeps it, the other its default.
    Preferences::SetString(Key("couple"), "u");
    Preferences::SetString(Key("hook"), "u");
    // Lights still holds "n" from above, so the warning about the next vehicle comes again beside
    // the one about the hook, which makes two.
    warnings = Read();
    EXPECT_EQ(bindings.KeyOf("couple"), "u");
    EXPECT_EQ(bindings.KeyOf("hook"), "h");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"Keys.hook\" holds \"u\", already the key of Couple"), std::string::npos)
        << warnings[0];
    // Written back, the keyless action is not stored, and reads the same way again.
    WriteKeyBindings(bindings);
    EXPECT_FALSE(Preferences::HasKey(Key("next_vehicle")));
    EXPECT_EQ(Preferences::GetString(Key("lights")), "n");
}

}  // namespace
}  // namespace farm::test
