#pragma once
// PNG decoding with the size checked from the header before any pixel is decoded. Only PNG:
// the other decoders of the image library have known weaknesses, and pictures come from the
// network (the cross-promotion banner).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace farm::detail {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // bottom row first, as textures store them
};

/// False with `error` set for anything that is not a PNG within the limits.
bool DecodePng(std::span<const uint8_t> bytes, int maxSide, int64_t maxPixels, DecodedImage& out,
               std::string& error);

}  // namespace farm::detail
