#pragma once
// A task giver's portrait: each time its window is shown the picture shows one of the faces in
// `npcVariants`, chosen at random among those other than the face shown last, so a player meeting
// the giver again meets someone new.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace farm {

class ChangeNPCImage final : public Component {
public:
    static constexpr std::string_view kTypeName = "ChangeNPCImage";
    std::vector<Sprite> npcVariants;
    static void Describe(Fields<ChangeNPCImage>& f) { f("npcVariants", &ChangeNPCImage::npcVariants); }

    /// The variant shown for a draw `r` in [0, 1) after variant `last` (-1 for none yet): any of
    /// the others, each as likely; the one there is when there is only one.
    static int Pick(int count, int last, float r);
    /// The variant shown now, -1 before the first showing.
    int shown() const { return _shown; }

    void Awake() override;
    void OnEnable() override;

private:
    Ref<Image> _npcImage;
    int _shown = -1;
    uint32_t _draws = 0;
    bool _warned = false;
};

}  // namespace farm
