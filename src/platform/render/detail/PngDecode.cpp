/*
 * Turns PNG bytes into RGBA rows stored bottom first. The signature and IHDR are read by hand, so
 * the limits apply before stb_image decodes anything; its result must then match the size in the
 * header. A refusal at any step sets the error and returns before the output image is touched.
 */
#include "platform/render/detail/PngDecode.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace farm::detail {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

// The 33-byte minimum is the signature (8) plus a whole IHDR chunk (4 length, 4 type, 13 data, 4
// checksum), which keeps the header reads at offsets 8 to 23 inside the data.
bool DecodePng(std::span<const uint8_t> bytes, int maxSide, int64_t maxPixels, DecodedImage& out,
               std::string& error) {
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        error = "not a PNG picture";
        return false;
    }
    if (BigEndian32(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        error = "PNG header is malformed";
        return false;
    }
    const uint32_t width = BigEndian32(bytes.data() + 16);
    const uint32_t height = BigEndian32(bytes.data() + 20);
    // Sides are compared unsigned, before any cast to int, because the header can hold values
    // above the int range.
    if (width == 0 || height == 0 || width > uint32_t(maxSide) || height > uint32_t(maxSide) ||
        int64_t(width) * int64_t(height) > maxPixels) {
        error = "PNG picture of " + std::to_string(width) + "x" + std::to_string(height) +
                " is over the limit of " + std::to_string(maxSide) + " per side";
        return false;
    }
    // stb_image takes the length as an int.
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) {
        error = "PNG file is too large";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("PNG picture can't be decoded: ") + stbi_failure_reason();
        return false;
    }
    if (w != int(width) || h != int(height)) {
        stbi_image_free(pixels);
        error = "PNG picture size does not match its header";
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(size_t(w) * size_t(h) * 4);
    // Files store the top row first; textures keep the bottom row first.
    const size_t row = size_t(w) * 4;
    // With h = 3, decoded rows 0, 1, 2 land in rows 2, 1, 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(out.rgba.data() + size_t(h - 1 - y) * row, pixels + size_t(y) * row, row);
    stbi_image_free(pixels);
    return true;
}

}  // namespace farm::detail
