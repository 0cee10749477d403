/*
 * Each enabling draws an index through Pick, keeps it in _shown as the face to avoid next time,
 * and overrides the Image's sprite with it. Draws are keyed by the object's id and numbered by
 * _draws.
 */
#include "world/ChangeNPCImage.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "world/PropRandom.h"

namespace farm {

int ChangeNPCImage::Pick(int count, int last, float r) {
    if (count <= 1) return 0;
    const bool skipLast = last >= 0 && last < count;
    const int choices = skipLast ? count - 1 : count;
    const int i = std::min(choices - 1, static_cast<int>(r * static_cast<float>(choices)));
    // Steps over the last face: with 4 faces, last 1 and r 0.5 there are 3 choices, i is 1 and
    // becomes 2, while 0 stays 0.
    return skipLast && i >= last ? i + 1 : i;
}

void ChangeNPCImage::Awake() {
    _npcImage = GetComponent<Image>();
}

void ChangeNPCImage::OnEnable() {
    if (!_npcImage) _npcImage = GetComponent<Image>();
    Image* image = _npcImage.Get();
    if (!image || npcVariants.empty()) {
        if (!_warned)
            Log::Warning("ChangeNPCImage on '" + sceneObject()->name() +
                         (image ? "' has no faces in npcVariants" : "' has no Image to show faces on"));
        _warned = true;
        return;
    }
    const uint64_t key = (uint64_t(sceneObject()->Id().index) << 32) | sceneObject()->Id().generation;
    _shown = Pick(static_cast<int>(npcVariants.size()), _shown, PropRandom01(key, _draws++));
    image->SetOverrideSprite(npcVariants[static_cast<size_t>(_shown)]);
}

}  // namespace farm
