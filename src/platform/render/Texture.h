#pragma once
// What every texture has: a size and how it is sampled. Textures are assets, shared by the
// materials and sprites that use them; dropping the last owner frees one.

#include <array>
#include <memory>
#include <string>

#include "platform/core/Fields.h"

namespace farm {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
constexpr auto EnumNames(FilterMode) {
    return std::array{std::pair{FilterMode::Point, "Point"}, std::pair{FilterMode::Bilinear, "Bilinear"},
                      std::pair{FilterMode::Trilinear, "Trilinear"}};
}

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };
constexpr auto EnumNames(TextureWrapMode) {
    return std::array{std::pair{TextureWrapMode::Repeat, "Repeat"},
                      std::pair{TextureWrapMode::Clamp, "Clamp"},
                      std::pair{TextureWrapMode::Mirror, "Mirror"}};
}

class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return _width; }
    int height() const { return _height; }

protected:
    Texture(int width, int height) : _width(width), _height(height) {}
    int _width = 0;
    int _height = 0;
};

}  // namespace farm
