#pragma once
// The terrain's four ground layers folded into one picture for drawing: each layer's mean colour,
// and one texture whose channel i holds how much lighter or darker layer i is at a texel than its
// mean (0.5 as the mean, 1 twice as bright). A pixel then reads the splat map and this picture
// instead of the splat map and four layers, and the ground keeps its look where a layer varies in
// brightness more than in hue (as generated ground textures do).

#include <array>
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

namespace farm {

struct TerrainDetail {
    std::shared_ptr<Texture2D> texture;  // null when a layer is missing or empty
    std::array<Vector3, 4> means{};      // per layer, 0..1 as authored (on the screen's curve)
};

/// The packed picture is the size of the first layer; the others are read at the same relative
/// place, so layers of different sizes still tile together. It repeats and has mip levels.
TerrainDetail BakeTerrainDetail(const std::array<const Texture2D*, 4>& layers);

}  // namespace farm
