#pragma once
// A picture on a widget: a sprite tinted by its colour, optionally filled only in part (bars).

#include <optional>
#include <string_view>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace farm {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
constexpr auto EnumNames(ImageType) {
    return std::array{std::pair{ImageType::Simple, "Simple"}, std::pair{ImageType::Sliced, "Sliced"},
                      std::pair{ImageType::Tiled, "Tiled"}, std::pair{ImageType::Filled, "Filled"}};
}
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
constexpr auto EnumNames(FillMethod) {
    return std::array{std::pair{FillMethod::Horizontal, "Horizontal"},
                      std::pair{FillMethod::Vertical, "Vertical"},
                      std::pair{FillMethod::Radial360, "Radial360"}};
}

class Image : public Graphic {
public:
    static constexpr std::string_view kTypeName = "Image";

    /// None draws a plain rectangle of the colour.
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0..1 of the picture shown when Filled.
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, then clockwise.
    int fillOrigin = 0;
    bool preserveAspect = false;

    static void Describe(Fields<Image>& f) {
        DescribeGraphic(f);
        f("sprite", &Image::sprite)("type", &Image::type)("fillMethod", &Image::fillMethod);
        f("fillAmount", &Image::fillAmount)("fillClockwise", &Image::fillClockwise)("fillOrigin",
                                                                                    &Image::fillOrigin);
        f("preserveAspect", &Image::preserveAspect);
    }

    /// Shown instead of `sprite` while set; reading it without one gives `sprite`.
    const Sprite& overrideSprite() const { return _override ? *_override : sprite; }
    void SetOverrideSprite(const Sprite& s);
    void ClearOverrideSprite() { _override.reset(); }
    /// What is drawn: the override when set, else the sprite.
    const Sprite& activeSprite() const { return overrideSprite(); }
    float fillAmountClamped() const;

private:
    std::optional<Sprite> _override;
};

}  // namespace farm
