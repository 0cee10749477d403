#pragma once
// A picture the GPU draws into: a camera's target or an image effect's temporary. Only its
// description lives here; the window app keeps the GPU side and looks it up by this object.

#include <memory>

#include "platform/render/Texture.h"

namespace farm {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, RFloat = 2, ARGBHalf = 3 };
constexpr auto EnumNames(RenderTextureFormat) {
    return std::array{std::pair{RenderTextureFormat::ARGB32, "ARGB32"},
                      std::pair{RenderTextureFormat::Depth, "Depth"},
                      std::pair{RenderTextureFormat::RFloat, "RFloat"},
                      std::pair{RenderTextureFormat::ARGBHalf, "ARGBHalf"}};
}

class RenderTexture final : public Texture {
public:
    /// `depth` is the depth buffer's bits: 0, 16 or 24. Sizes below 1 become 1.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth,
                                                 RenderTextureFormat format = RenderTextureFormat::ARGB32) {
        return std::make_shared<RenderTexture>(width, height, depth, format);
    }

    int depth() const { return _depth; }
    RenderTextureFormat format() const { return _format; }

    /// The target that draws and ReadPixels use; null is the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

private:
    int _depth;
    RenderTextureFormat _format;
};

}  // namespace farm
