/*
 * Packs the brightness of four ground layers into one RGBA texture, a channel per layer. A first
 * pass reads each layer and takes its mean colour; a second walks the texels of a picture as large
 * as the first layer and stores each layer's brightness relative to its own mean.
 */
#include "platform/render/TerrainDetail.h"

#include <algorithm>
#include <cmath>

namespace farm {
namespace {

float Brightness(const Vector3& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Vector3 Rgb(const Color32& c) {
    return Vector3(float(c.r), float(c.g), float(c.b)) / 255.0f;
}

}  // namespace

TerrainDetail BakeTerrainDetail(const std::array<const Texture2D*, 4>& layers) {
    TerrainDetail out;
    std::array<std::vector<Color32>, 4> pixels;
    std::array<float, 4> meanBrightness{};
    for (size_t i = 0; i < layers.size(); ++i) {
        const Texture2D* layer = layers[i];
        if (!layer || layer->width() <= 0 || layer->height() <= 0) return out;
        pixels[i] = layer->GetPixels32();
        Vector3 sum(0.0f);
        for (const Color32& c : pixels[i]) sum += Rgb(c);
        out.means[i] = sum / float(pixels[i].size());
        // The floor of 1/255 keeps the division below finite for an all-black layer.
        meanBrightness[i] = std::max(Brightness(out.means[i]), 1.0f / 255.0f);
    }
    const int width = layers[0]->width(), height = layers[0]->height();
    auto packed = Texture2D::Create(width, height, TextureFormat::RGBA32, true);
    packed->name = "terrain detail";
    packed->wrapMode = TextureWrapMode::Repeat;
    packed->filterMode = FilterMode::Bilinear;
    std::vector<Color32> texels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::array<uint8_t, 4> channel{};
            for (size_t i = 0; i < layers.size(); ++i) {
                const int w = layers[i]->width(), h = layers[i]->height();
                // Nearest texel at the same relative place: with width 512 and a layer 256 wide, x
                // = 300 reads column 150.
                const int lx = int(int64_t(x) * w / width), ly = int(int64_t(y) * h / height);
                const float ratio =
                    Brightness(Rgb(pixels[i][size_t(ly) * size_t(w) + size_t(lx)])) / meanBrightness[i];
                // A texel at the mean gives 0.5 and is stored as 128; twice the mean or brighter
                // saturates at 255.
                channel[i] = uint8_t(std::lround(std::clamp(ratio * 0.5f, 0.0f, 1.0f) * 255.0f));
            }
            texels[size_t(y) * size_t(width) + size_t(x)] = {channel[0], channel[1], channel[2], channel[3]};
        }
    packed->SetPixels32(texels);
    packed->Apply();
    out.texture = std::move(packed);
    return out;
}

}  // namespace farm
