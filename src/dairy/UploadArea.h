#pragma once
// The feed mixer's loading area: a hay bale or feed sack dropped into it goes into the mixer.

#include <string_view>

#include "fields/TraktorInstrument.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class UploadArea final : public Component {
public:
    static constexpr std::string_view kTypeName = "UploadArea";
    Ref<TraktorInstrument> instrument;  // the feed mixer's
    static void Describe(Fields<UploadArea>& f) { f("instrument", &UploadArea::instrument); }

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace farm
