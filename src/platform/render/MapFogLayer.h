#pragma once
// Fog that a map of cells lays over the world a camera sees (a fog of war): the camera's programs
// read it as they draw each pixel, leaving the sky clear. Set on the camera by the component that
// keeps the map; an expired picture or an amount of 0 draws no fog.

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace farm {

struct MapFogLayer {
    /// Its alpha: how much fog lies on a cell, the cells read smoothly between their centres.
    std::weak_ptr<Texture> cells;
    /// The map's middle on the ground plane (x and z, or x and y with `planeXY`) and its side.
    Vector2 centre{0, 0};
    float size = 1;
    int resolution = 1;  // cells a side
    bool planeXY = false;
    /// The fog's colour on the screen's curve; its alpha scales every cell's fog.
    Color color{0, 0, 0, 0};
};

}  // namespace farm
