#pragma once
// A further camera (the map's) that draws the fog of FogOfWar::current over its picture. Before
// the fog exists its picture goes through unchanged.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Camera;

class FogOfWarSecondary : public Component {
public:
    static constexpr std::string_view kTypeName = "FogOfWarSecondary";
    /// Lets these layers show through the fog on this camera (the map's markers).
    bool clearFog = false;
    uint32_t clearFogMask = 0;
    static void Describe(Fields<FogOfWarSecondary>& f) {
        f("clearFog", &FogOfWarSecondary::clearFog)("clearFogMask", &FogOfWarSecondary::clearFogMask);
    }

    void Start() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

private:
    Ref<Camera> _camera;
};

}  // namespace farm
