#pragma once
// The map's fog over land not yet seen takes the light of the hour: its own colour by day, times
// the sky fog's colour over the day's, so it darkens at night and warms at dawn and dusk rather
// than glowing grey over a dark land.

#include <string_view>

#include "fog/FogOfWar.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "world/DayNightController.h"

namespace farm {

class MapFogDaylight final : public Component {
public:
    static constexpr std::string_view kTypeName = "MapFogDaylight";
    Ref<FogOfWar> fog;
    Ref<DayNightController> dayNight;
    static void Describe(Fields<MapFogDaylight>& f) {
        f("fog", &MapFogDaylight::fog)("dayNight", &MapFogDaylight::dayNight);
    }

    /// The map fog's colour by day, as the scene gave it.
    Color ownColor() const { return _own; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Color _own{0, 0, 0, 1};
    bool _taken = false;
};

}  // namespace farm
