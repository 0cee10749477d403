/*
 * Puts pixels into a Texture2D by three routes, single writes followed by Apply, raw byte uploads
 * and PNG bytes held in memory, and reads back what the texture then holds. The version counter
 * stands for what a renderer would notice. Refused input must leave the texture unchanged and log
 * an error that names it. Two helpers make the PNG bytes, one a complete picture and one a bare
 * header, so no files on disk are needed.
 */
#include <stb_image_write.h>

#include <cstring>

#include "CaseNames.h"
#include "RenderFixture.h"
#include "platform/render/Texture2D.h"

namespace farm::test {
namespace {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgbaTopRowFirst) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // A lambda passed as a C callback can't capture, so the output vector travels through
            // the context pointer. Appending keeps the result right however many pieces the
            // encoder delivers.
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, width, height, 4, rgbaTopRowFirst.data(), width * 4);
    return out;
}

// Only the signature and an IHDR chunk claiming the given size: no pixels behind it.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG stores sizes with the high byte first: 100000 becomes 0, 1, 134, 160.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(v >> shift));
    // The first five bytes complete the 13 announced above, after four each for width and height.
    // The last four fill the place of the chunk's checksum, which is not computed.
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

TEST_F(RenderTest, SetPixelChangesNothingForTheRendererUntilApply) {
    auto tex = Texture2D::Create(4, 2);
    const uint64_t before = tex->version();
    tex->SetPixel(3, 1, {1, 0, 0, 1});
    EXPECT_EQ(tex->version(), before) << "the renderer uploads only after Apply";
    EXPECT_EQ(tex->GetPixel(3, 1), (Color{1, 0, 0, 1}));
    tex->Apply();
    EXPECT_GT(tex->version(), before);
    tex->SetPixel(4, 0, {0, 1, 0, 1});  // outside: ignored
    EXPECT_EQ(tex->GetPixel(4, 0), Color::Clear());
    const std::span<const uint8_t> raw = tex->rawData();
    // Rows are 4 pixels of 4 bytes, so the index is (4 + 3) * 4 = 28 in a buffer of 32 bytes.
    EXPECT_EQ(raw[(1 * 4 + 3) * 4 + 0], 255) << "row 1, column 3, red byte";
}

struct RawUploadCase {
    TextureFormat format;
    size_t bytes;
    bool accepted;
};

class RawUpload : public RenderTest, public ::testing::WithParamInterface<RawUploadCase> {};

TEST_P(RawUpload, OnlyTheExactSizeIsAccepted) {
    const auto [format, size, accepted] = GetParam();
    auto tex = Texture2D::Create(16, 8, format, false);
    tex->name = "FogTex";
    // Every byte is the same, so alpha reads as 200 in both formats, whatever its offset within a
    // pixel.
    std::vector<uint8_t> data(size, 200);
    EXPECT_EQ(tex->LoadRawTextureData(data), accepted);
    if (accepted) {
        // This is the last pixel of the 16x8 texture, so it is only right if the upload reached
        // the end of the buffer.
        EXPECT_EQ(tex->GetPixel(15, 7).a, 200 / 255.0f);
        EXPECT_TRUE(log.Entries().empty());
    } else {
        EXPECT_EQ(tex->GetPixel(15, 7).a, 0.0f) << "a refused upload leaves the pixels";
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "Texture 'FogTex': LoadRawTextureData got " + std::to_string(size) +
                                              " bytes, expected " +
                                              std::to_string(16 * 8 * Texture2D::BytesPerPixel(format)) +
                                              " for 16x8 " + std::string(EnumName(format))));
    }
}

// 16 * 8 is 128 pixels: 128 bytes as Alpha8, 512 as RGBA32. Besides a buffer one byte short, each
// format is offered the size that would suit the other.
INSTANTIATE_TEST_SUITE_P(Sizes, RawUpload,
                         ::testing::Values(RawUploadCase{TextureFormat::Alpha8, 128, true},
                                           RawUploadCase{TextureFormat::Alpha8, 127, false},
                                           RawUploadCase{TextureFormat::Alpha8, 512, false},
                                           RawUploadCase{TextureFormat::RGBA32, 512, true},
                                           RawUploadCase{TextureFormat::RGBA32, 128, false}));

TEST_F(RenderTest, PngDecodesWithTheBottomRowFirst) {
    // 2x2, top row red and green, bottom row blue and white.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    // Starts with another size and format, so both must come from the picture.
    auto tex = Texture2D::Create(1, 1, TextureFormat::Alpha8);
    const uint64_t before = tex->version();
    ASSERT_TRUE(tex->LoadImage(EncodePng(2, 2, pixels)));
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->format(), TextureFormat::RGBA32);
    EXPECT_EQ(tex->GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(tex->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_NEAR(tex->GetPixel(1, 0).a, 128 / 255.0f, 1e-6f);
    // LoadImage raises the version by itself; no Apply is called here.
    EXPECT_GT(tex->version(), before);
}

TEST_F(RenderTest, PicturesThatAreNotSmallPngsAreRefusedBeforeDecoding) {
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0,
                                       1,    0,    0,    0,    0, 0,  0,   0,   0,   0,   0, 0, 0, 0, 0, 0};
    struct Case {
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {jpeg, "not a PNG picture"},
        {PngHeader(Texture2D::kMaxImageSide + 1, 4), "over the limit"},
        {PngHeader(4, 100000), "over the limit"},
        {PngHeader(16, 16), "can't be decoded"},  // header fine, no data
        {{}, "not a PNG picture"},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto tex = Texture2D::Create(3, 3);
        tex->name = "banner";
        EXPECT_FALSE(tex->LoadImage(c.bytes)) << c.reason;
        EXPECT_EQ(tex->width(), 3) << "a refused picture leaves the texture as it was";
        // Must stop here on a mismatch, since the lines below index the first entry.
        ASSERT_EQ(log.Entries().size(), 1u) << c.reason;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_NE(log.Entries()[0].message.find(c.reason), std::string::npos) << log.Entries()[0].message;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(log.Entries()[0].message.rfind("Texture 'banner': ", 0), 0u);
    }
}

}  // namespace
}  // namespace farm::test
