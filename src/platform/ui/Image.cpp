/*
 * Treats an empty override as none, so the sprite shows again, and bounds the fill.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace farm {

void Image::SetOverrideSprite(const Sprite& s) {
    if (s.empty())
        _override.reset();
    else
        _override = s;
}

float Image::fillAmountClamped() const {
    return std::clamp(fillAmount, 0.0f, 1.0f);
}

}  // namespace farm
