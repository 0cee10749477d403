/*
 * Tints the map fog by the present sky fog over the day's, channel by channel, and gives the own
 * colour back when disabled.
 */
#include "fog/MapFogDaylight.h"

#include <algorithm>

#include "platform/render/RenderSettings.h"

namespace farm {
namespace {

float Share(float now, float day) {
    // A day channel near 0 cannot divide, so it leaves the colour alone; 0.2 over 0.4 gives 0.5,
    // 0.9 over 0.4 stops at 1.5.
    return day > 1e-4f ? std::clamp(now / day, 0.0f, 1.5f) : 1.0f;
}

}  // namespace

void MapFogDaylight::Start() {
    if (const FogOfWar* f = fog.Get()) {
        _own = f->fogColor;
        _taken = true;
    }
}

void MapFogDaylight::LateUpdate() {
    FogOfWar* f = fog.Get();
    const DayNightController* clock = dayNight.Get();
    if (!f || !clock || !_taken) return;
    const Color now = RenderSettings::fogColor();
    const Color& day = clock->dayFog;
    // Worked from `_own`, so the tint never compounds from frame to frame.
    f->fogColor = {_own.r * Share(now.r, day.r), _own.g * Share(now.g, day.g), _own.b * Share(now.b, day.b),
                   _own.a};
}

void MapFogDaylight::OnDisable() {
    if (FogOfWar* f = fog.Get(); f && _taken) f->fogColor = _own;
}

}  // namespace farm
