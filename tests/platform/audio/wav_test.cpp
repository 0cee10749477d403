/*
 * Feeds ParseWav with files built in memory, one good and the rest broken in a single way, and
 * checks the decoded clip or the exact refusal. A refusal gives a null clip and fills the error
 * text, which starts with the clip's name.
 */
#include <gtest/gtest.h>

#include "WavBytes.h"
#include "platform/audio/WavReader.h"

namespace farm::test {
namespace {

TEST(WavReaderTest, ReadsSixteenBitPcmAndSkipsOtherChunks) {
    WavSpec spec;
    spec.channels = 2;
    spec.rate = 4000;
    // Four samples in two channels make 2 frames, stored left, right, left, right.
    spec.samples = {16384, -16384, 32767, -32768};
    spec.listChunkFirst = true;
    std::string error;
    auto clip = ParseWav(MakeWav(spec), "hydraulic", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "hydraulic");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 4000);
    // Samples are divided by 32768: 16384 becomes 0.5 and the lowest value, -32768, becomes
    // exactly -1.
    EXPECT_FLOAT_EQ(clip->samples()[0], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples()[1], -0.5f);
    EXPECT_FLOAT_EQ(clip->samples()[3], -1.0f);
}

TEST(WavReaderTest, BadFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        WavSpec spec;
        std::vector<uint8_t> bytes;  // used instead of spec when not empty
        const char* reason;
    };
    // Starts from a good file of four mono samples, 8 bytes of data, and lets the case spoil one
    // thing.
    auto spec = [](auto change) {
        WavSpec s;
        s.samples = {1, 2, 3, 4};
        change(s);
        return s;
    };
    // Numbers in the reasons follow from that base: 8 bytes plus 100 give the 108 of the truncated
    // case, and a block align of 4 clashes with 1 channel x 2 bytes.
    const Case cases[] = {
        {"empty", {}, {0}, "not a RIFF file"},
        {"not wave", {}, {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a WAVE file"},
        {"no format", spec([](WavSpec& s) { s.withFormat = false; }), {}, "no 'fmt ' chunk"},
        {"short format", spec([](WavSpec& s) { s.fmtSize = 12; }), {}, "'fmt ' chunk too short (12 bytes)"},
        {"float", spec([](WavSpec& s) { s.format = 3; }), {}, "format 3 is not PCM"},
        {"surround", spec([](WavSpec& s) { s.channels = 6; }), {}, "6 channels (mono or stereo only)"},
        {"8-bit", spec([](WavSpec& s) { s.bits = 8; }), {}, "8 bits per sample (16 only)"},
        {"no rate", spec([](WavSpec& s) { s.rate = 0; }), {}, "sample rate 0 Hz"},
        {"block align",
         spec([](WavSpec& s) { s.blockAlign = 4; }),
         {},
         "block align 4 does not match 1 channels of 16 bits"},
        {"no data", spec([](WavSpec& s) { s.withData = false; }), {}, "no 'data' chunk"},
        {"truncated",
         spec([](WavSpec& s) { s.dataSizeAdjust = 100; }),
         {},
         "chunk 'data' of 108 bytes runs past the end of the file"},
        {"half frame",
         spec([](WavSpec& s) {
             // Three samples are 6 bytes, but a stereo frame takes 4, so the last frame is cut in
             // half.
             s.channels = 2;
             s.samples = {1, 2, 3};
         }),
         {},
         "data size 6 is not a whole number of frames"},
    };
    for (const Case& c : cases) {
        // An empty list means "build from spec", which is why the case named "empty" holds a
        // single zero byte.
        const std::vector<uint8_t> bytes = c.bytes.empty() ? MakeWav(c.spec) : c.bytes;
        std::string error;
        EXPECT_EQ(ParseWav(bytes, "bad", &error), nullptr) << c.what;
        // Compares the whole message, so a file refused for a different reason than intended fails
        // too.
        EXPECT_EQ(error, std::string("bad: ") + c.reason) << c.what;
    }
}

}  // namespace
}  // namespace farm::test
