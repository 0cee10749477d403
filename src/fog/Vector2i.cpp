#include "fog/Vector2i.h"

#include <cmath>
#include <limits>

namespace farm {

int32_t Vector2i::Round(float value) {
    constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min();
    // Within the int range, nearbyint in the default rounding mode rounds halves to even.
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) return kSmallest;
    return static_cast<int32_t>(std::nearbyint(value));
}

float Vector2i::magnitude() const {
    return std::sqrt(static_cast<float>(sqrMagnitude()));
}

std::string Vector2i::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace farm
