#pragma once
// A cow feeder in the barn: the feed mixer fills it, and once full it starts the milking station,
// which then eats it down 10 a pass. Its first child is the feed the player sees in it.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

namespace farm {

class CowFeeder final : public Component {
public:
    static constexpr std::string_view kTypeName = "CowFeeder";
    static constexpr float kFull = 100;

    bool full = false;
    bool filling = false;
    Ref<TextMesh> indicator;  // the percentage sign over the feeder
    static void Describe(Fields<CowFeeder>& f) {
        f("full", &CowFeeder::full)("indicator", &CowFeeder::indicator);
    }

    void Start() override;

    float FillingLevel() const { return _fillingLevel; }
    /// Below 100 the feed is hidden and the feeder not full; at 100 or more it shows, and starts
    /// the scene's milking station unless that is milking already.
    void SetFillingLevel(float value);
    /// A saved level back, shown as the setter shows it but without starting the milking: the
    /// station's own saved state says whether it was milking.
    void RestoreLevel(float value);

private:
    void ShowLevel(float value);
    float _fillingLevel = 0;
};

}  // namespace farm
