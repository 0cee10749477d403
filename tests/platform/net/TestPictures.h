#pragma once
// Small pictures for download tests, written in memory.

#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

namespace farm::test {

/// A `w` x `h` PNG, red at the top row and blue below.
inline std::string PngBytes(int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = y == 0 ? 255 : 0;
            p[2] = y == 0 ? 0 : 255;
            p[3] = 255;
        }
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<char*>(data), size_t(size));
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

/// A PNG whose header says `w` x `h` (its pixel data is a tiny picture's): refused by its header.
inline std::string PngDeclaring(uint32_t w, uint32_t h) {
    std::string png = PngBytes(1, 1);
    for (int i = 0; i < 4; ++i) {
        png[size_t(16 + i)] = char((w >> (24 - 8 * i)) & 0xFF);  // IHDR width, big-endian
        png[size_t(20 + i)] = char((h >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

}  // namespace farm::test
