#pragma once
// A picture for an image: a texture the renderer knows by name (an asset path such as
// "ui/lvl_opened.png", or a name the renderer gave a texture made at run time) and the part of it
// to show. In scene data either the texture name alone or the record:
//   "sprite": "ui/lvl_opened.png"
//   "sprite": {"texture": "ui/atlas.png", "rect": {"x": 0, "y": 64, "width": 64, "height": 64}}

#include <string>

#include "platform/ui/UiRect.h"

namespace farm {

struct Sprite {
    std::string name;
    std::string texture;
    /// Texture pixels; an empty rect shows the whole texture.
    UiRect rect;
    Vector2 pivot{0.5f, 0.5f};

    /// No picture at all.
    bool empty() const { return texture.empty(); }
    explicit operator bool() const { return !empty(); }
    bool operator==(const Sprite&) const = default;

    /// The whole of `texture`, named after it.
    static Sprite FromTexture(std::string texture);

    static void Describe(Fields<Sprite>& f) {
        f("name", &Sprite::name)("texture", &Sprite::texture)("rect", &Sprite::rect)("pivot", &Sprite::pivot);
    }
};

template <>
struct FieldTraits<Sprite> {
    static void Read(const Json& j, Sprite& v, ReadContext& ctx);
    static void Copy(const Sprite& src, Sprite& dst, const CopyContext&) { dst = src; }
};

}  // namespace farm
