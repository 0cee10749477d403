#pragma once
// The map screen: a camera high above the world, looking straight down through the fog (its
// FogOfWarSecondary), with markers on a layer only it draws. Opened over the whole screen by the
// HUD's map button or its key; a smaller corner map can be left on while driving, following the
// driven vehicle. It moves the "you" marker onto the driven vehicle and the target marker onto
// the current task's target.

#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Rect2D.h"

namespace farm {

class Camera;

class FogMap : public Component {
public:
    static constexpr std::string_view kTypeName = "FogMap";
    enum class View { Closed, Minimap, Full };

    /// The world seen by the whole map: its centre on the ground and half its height, in metres.
    Vector2 mapCentre{0, 0};
    float mapSize = 256;
    /// Half the height the corner map shows around the vehicle, in metres.
    float minimapSize = 60;
    /// The corner map's side and lower-left corner, in pixels of a 1280 x 720 screen.
    float minimapPixels = 200;
    Vector2 minimapCorner{20, 150};
    /// How high above the ground the camera looks down from.
    float height = 300;
    /// Layers only the whole map shows (the places' names).
    uint32_t labelLayers = 0;
    Ref<Transform> youMarker;
    Ref<Transform> targetMarker;
    /// Shown while the whole map is open (its buttons).
    Ref<SceneObject> panel;

    static void Describe(Fields<FogMap>& f) {
        f("mapCentre", &FogMap::mapCentre)("mapSize", &FogMap::mapSize)("minimapSize", &FogMap::minimapSize);
        f("minimapPixels", &FogMap::minimapPixels)("minimapCorner", &FogMap::minimapCorner)("height",
                                                                                            &FogMap::height);
        f("labelLayers", &FogMap::labelLayers);
        f("youMarker", &FogMap::youMarker)("targetMarker", &FogMap::targetMarker)("panel", &FogMap::panel);
        f.Action("Toggle", &FogMap::Toggle);
        f.Action("ToggleMinimap", &FogMap::ToggleMinimap);
        f.Action("Close", &FogMap::Close);
    }

    /// Opens the whole map, or closes it (back to the corner map when that is on).
    void Toggle();
    /// Switches the corner map on or off.
    void ToggleMinimap();
    void Close();
    View view() const;
    bool minimapOn() const { return _minimap; }

    /// Where the current task sends the player: the free ride's running task, or the level's
    /// target; nothing when the task has no place.
    static std::optional<Vector3> CurrentTarget();

    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
    /// The viewport rectangle of a square corner map on the current screen.
    Rect2D MinimapRect() const;

    bool _full = false;
    bool _minimap = false;
};

}  // namespace farm
