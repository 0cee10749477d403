#pragma once
// A flat picture in the world (field markers, trailer marks on the map), facing -Z of its object.

#include <memory>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteAsset.h"

namespace farm {

class SpriteRenderer final : public Renderer {
public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";
    SpriteRenderer() : Renderer(RendererKind::Sprite) {}

    std::shared_ptr<SpriteAsset> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Aabb bounds() const override;

    static void Describe(Fields<SpriteRenderer>& f) {
        DescribeRenderer(f);
        f("sprite", &SpriteRenderer::sprite)("color", &SpriteRenderer::color);
        f("flipX", &SpriteRenderer::flipX)("flipY", &SpriteRenderer::flipY);
    }
};

}  // namespace farm
