/*
 * Checks that text asked for at some size gets a font baked for that size in pixels. At notes the
 * size and hands back the nearest baked font, BakeAskedSizes then bakes what was noted, and from
 * then on At returns the exact one. Load comes first in each test.
 */
#include "UiFonts.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

namespace farm {
namespace {

class UiFontsTest : public ::testing::Test {
protected:
    // The member fonts is built before this body runs and destroyed after the destructor's, so its
    // own constructor and destructor get no context from here.
    UiFontsTest() { ImGui::CreateContext(); }
    ~UiFontsTest() override { ImGui::DestroyContext(); }
    UiFonts fonts;
};

TEST_F(UiFontsTest, TextIsDrawnWithAFontBakedAtItsOwnSize) {
    fonts.Load("", 1);  // ImGui's built-in font
    EXPECT_FLOAT_EQ(fonts.At(20).FontSize, 20);
    EXPECT_FALSE(fonts.BakeAskedSizes());          // baked already
    EXPECT_FLOAT_EQ(fonts.At(9.4f).FontSize, 12);  // the nearest until the next bake
    EXPECT_FLOAT_EQ(fonts.At(20).FontSize, 20);
    EXPECT_TRUE(fonts.BakeAskedSizes());
    EXPECT_FLOAT_EQ(fonts.At(9.4f).FontSize, 9);
    // The widget font's 40 is nearer to 34 than 20 is, so Nearest does not count it.
    EXPECT_FLOAT_EQ(fonts.Nearest(34).FontSize, 20);  // sizes no longer drawn are dropped
    EXPECT_FLOAT_EQ(fonts.widgetFont().FontSize, 40);
}

TEST_F(UiFontsTest, SizesAreInDrawnPixelsAndBounded) {
    fonts.Load("", 2);  // two pixels per unit
    EXPECT_FLOAT_EQ(fonts.At(10).FontSize, 20);
    fonts.At(1000);
    fonts.At(0.1f);
    EXPECT_TRUE(fonts.BakeAskedSizes());
    EXPECT_FLOAT_EQ(fonts.Nearest(1000).FontSize, float(UiFonts::kLargest));
    EXPECT_FLOAT_EQ(fonts.Nearest(0).FontSize, float(UiFonts::kSmallest));
}

TEST_F(UiFontsTest, TheTextsTypographicPunctuationIsBaked) {
    const char* dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // what the game loads
    if (!std::filesystem::exists(dejaVu)) GTEST_SKIP() << "no DejaVu Sans here";
    fonts.Load(dejaVu, 1);
    const ImFont& font = fonts.At(20);
    // FindGlyph would return the fallback glyph and hide a missing one.
    for (ImWchar c : {ImWchar('a'), ImWchar(0x2019), ImWchar(0x2014), ImWchar(0x2026)})
        EXPECT_NE(font.FindGlyphNoFallback(c), nullptr) << "U+" << std::hex << c;  // "You don’t"
}

}  // namespace
}  // namespace farm
