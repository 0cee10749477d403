// Checks that a screenshot shows a picture: the expected size, many distinct colours, and no
// single colour covering nearly all of it (a window that drew nothing is one flat colour).
// usage: png_not_blank FILE.png WIDTH HEIGHT MIN_COLOURS

#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: png_not_blank FILE.png WIDTH HEIGHT MIN_COLOURS\n");
        return 2;
    }
    const int wantWidth = std::atoi(argv[2]), wantHeight = std::atoi(argv[3]);
    const size_t minColours = std::strtoul(argv[4], nullptr, 10);
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &w, &h, &channels, 3);
    if (!pixels) {
        std::fprintf(stderr, "%s: not a readable PNG (%s)\n", argv[1], stbi_failure_reason());
        return 1;
    }
    std::unordered_map<unsigned, size_t> counts;
    const size_t n = size_t(w) * size_t(h);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* p = pixels + i * 3;
        ++counts[unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]];
    }
    stbi_image_free(pixels);
    size_t most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    const double share = n ? double(most) / double(n) : 1.0;
    std::printf("%s: %dx%d, %zu distinct colours, the commonest covers %.1f%%\n", argv[1], w, h,
                counts.size(), share * 100);
    if (w != wantWidth || h != wantHeight) {
        std::fprintf(stderr, "expected %dx%d\n", wantWidth, wantHeight);
        return 1;
    }
    if (counts.size() < minColours || share > 0.9) {
        std::fprintf(stderr, "the picture looks blank\n");
        return 1;
    }
    return 0;
}
