#pragma once
// A picture cut out of a texture, holding the texture itself: what sprite renderers show. (UI
// images name their texture instead; RenderAssets resolves such names, run-time textures included.)

#include <memory>
#include <string>

#include "platform/render/Rect2D.h"
#include "platform/render/Texture2D.h"

namespace farm {

class SpriteAsset {
public:
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect2D rect;                // pixels of `texture`
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect
    float pixelsPerUnit = 100.0f;

    /// A sprite of `rect` (pixels) of `texture`; the whole texture when rect is empty.
    static std::shared_ptr<SpriteAsset> Create(std::shared_ptr<Texture2D> texture, Rect2D rect = {},
                                               Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f) {
        auto s = std::make_shared<SpriteAsset>();
        if (texture && (rect.width <= 0 || rect.height <= 0))
            rect = {0, 0, float(texture->width()), float(texture->height())};
        s->texture = std::move(texture);
        s->rect = rect;
        s->pivot = pivot;
        s->pixelsPerUnit = pixelsPerUnit;
        return s;
    }
    /// World-space size when drawn at scale 1.
    Vector2 size() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }
};

}  // namespace farm
