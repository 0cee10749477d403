/*
 * Checks the baking of four ground layers into one detail texture, where each layer keeps a mean
 * colour and one channel holds its variation around that mean. The tests bake small textures made
 * in memory, then either read the channels directly or rebuild the drawn colour from mean and
 * channel to compare it with the source. Layer order matters: layers 0 to 3 go to red, green, blue
 * and alpha.
 */
#include <gtest/gtest.h>

#include "platform/render/TerrainDetail.h"

namespace farm::test {
namespace {

std::shared_ptr<Texture2D> Filled(int width, int height, Color32 color) {
    auto t = Texture2D::Create(width, height);
    t->SetPixels32(std::vector<Color32>(size_t(width) * size_t(height), color));
    return t;
}

float Brightness(const Vector3& c) {
    // The weights add up to 1, so a grey keeps its own value as brightness.
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// What the ground's program makes of one layer at one texel: its mean colour times twice the channel.
Vector3 Drawn(const TerrainDetail& d, size_t layer, int x, int y) {
    const Color32 texel = d.texture->GetPixels32()[size_t(y) * size_t(d.texture->width()) + size_t(x)];
    const uint8_t channel[4] = {texel.r, texel.g, texel.b, texel.a};
    // A channel at half, 127.5, gives a factor of 1 and so the plain mean; the top value 255 gives
    // twice the mean.
    return d.means[layer] * (2.0f * float(channel[layer]) / 255.0f);
}

TEST(TerrainDetail, PlainLayersKeepTheirColourAtHalfInEveryChannel) {
    auto grass = Filled(4, 4, {90, 140, 56, 255}), dirt = Filled(4, 4, {140, 112, 76, 255});
    auto soil = Filled(4, 4, {102, 71, 46, 255}), gravel = Filled(4, 4, {133, 128, 117, 255});
    const TerrainDetail d = BakeTerrainDetail({grass.get(), dirt.get(), soil.get(), gravel.get()});
    ASSERT_TRUE(d.texture);
    EXPECT_NEAR(d.means[0].g, 140 / 255.0f, 1e-4f);
    EXPECT_NEAR(d.means[3].r, 133 / 255.0f, 1e-4f);
    // A byte can't hold 127.5, so the tolerance admits both 127 and 128.
    for (const Color32& c : d.texture->GetPixels32())
        for (uint8_t channel : {c.r, c.g, c.b, c.a}) EXPECT_NEAR(channel, 127.5, 0.5);
    EXPECT_EQ(d.texture->wrapMode, TextureWrapMode::Repeat) << "the layers tile over the ground";
    EXPECT_TRUE(d.texture->mipChain());
}

TEST(TerrainDetail, ATexelsBrightnessComesBackAsDrawn) {
    // A layer of one hue in two shades: the darker drawn darker, the lighter lighter, each close
    // to what the layer itself shows there.
    auto layer = Texture2D::Create(2, 1);
    layer->SetPixels32(std::vector<Color32>{{60, 100, 40, 255}, {120, 200, 80, 255}});
    auto plain = Filled(2, 1, {100, 100, 100, 255});
    const TerrainDetail d = BakeTerrainDetail({layer.get(), plain.get(), plain.get(), plain.get()});
    ASSERT_TRUE(d.texture);
    // The layer's mean is (90, 150, 60). The dark texel is two thirds of it, which takes a channel
    // of 85, since 2 * 85 / 255 is 0.667; the light one is four thirds, which takes 170.
    EXPECT_NEAR(Brightness(Drawn(d, 0, 0, 0)), Brightness(Vector3(60, 100, 40) / 255.0f), 0.01f);
    EXPECT_NEAR(Brightness(Drawn(d, 0, 1, 0)), Brightness(Vector3(120, 200, 80) / 255.0f), 0.01f);
    EXPECT_NEAR(Drawn(d, 0, 1, 0).g, 200 / 255.0f, 0.02f);
}

TEST(TerrainDetail, LayersOfOtherSizesAreReadAtTheSamePlace) {
    auto big = Filled(4, 4, {100, 100, 100, 255});
    auto small = Texture2D::Create(2, 2);  // dark left half, light right half
    small->SetPixels32(std::vector<Color32>{
        {50, 50, 50, 255}, {150, 150, 150, 255}, {50, 50, 50, 255}, {150, 150, 150, 255}});
    const TerrainDetail d = BakeTerrainDetail({big.get(), small.get(), big.get(), big.get()});
    ASSERT_TRUE(d.texture);
    EXPECT_EQ(d.texture->width(), 4);
    const auto texels = d.texture->GetPixels32();
    // The small layer is second in the list, so it is read from green. Texel centres 1 and 2 lie
    // at 0.375 and 0.625 of the width, on either side of the small layer's middle.
    EXPECT_LT(texels[1].g, texels[2].g)
        << "texel 1 lies in the small layer's dark half, texel 2 in its light one";
    EXPECT_EQ(texels[0].g, texels[1].g);
}

// One null among four layers is enough to leave the result without a texture, so callers can test
// the texture to see whether baking worked.
TEST(TerrainDetail, AMissingLayerBakesNothing) {
    auto plain = Filled(2, 2, {100, 100, 100, 255});
    EXPECT_FALSE(BakeTerrainDetail({plain.get(), nullptr, plain.get(), plain.get()}).texture);
}

}  // namespace
}  // namespace farm::test
