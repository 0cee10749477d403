#pragma once
// A floating text that rises above a point, faces the camera and fades, then goes back to the
// object pool under "Popup".

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

namespace farm {

class InGamePopup : public Component {
public:
    static constexpr std::string_view kTypeName = "InGamePopup";
    Ref<TextMesh> text;
    float TTL = 2;
    float speed = 1;
    float fade_time = 1;
    static void Describe(Fields<InGamePopup>& f) {
        f("text", &InGamePopup::text)("TTL", &InGamePopup::TTL)("speed", &InGamePopup::speed)(
            "fade_time", &InGamePopup::fade_time);
    }

    /// ttl 0 uses TTL.
    void Show(const Vector3& point, const Color& col, const std::string& val, float ttl);

private:
    Routine cr_Flash();
    void FaceCamera();

    Color color;
    float special_ttl = 0;
};

}  // namespace farm
