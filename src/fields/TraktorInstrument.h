#pragma once
// A towed instrument (or the harvester's own header): its type, and the connected anchor its
// coupling joint had when it first ran, which every coupling puts back.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "state/GameTypes.h"

namespace farm {

class TraktorInstrument final : public Component {
public:
    static constexpr std::string_view kTypeName = "TraktorInstrument";
    TraktorInstrumentType type = TraktorInstrumentType::Harvester;
    Vector3 jointConnectedAnchorSettings{0, 0, 0};
    static void Describe(Fields<TraktorInstrument>& f) { f("type", &TraktorInstrument::type); }

    void Start() override;
    void OnEnable() override;

private:
    Routine SelectWhenCarried();
};

}  // namespace farm
