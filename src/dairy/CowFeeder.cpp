#include "dairy/CowFeeder.h"

#include "dairy/MilkStation.h"
#include "dairy/PercentText.h"
#include "platform/core/Find.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace farm {

// A save loaded before this first frame has set the level already: it is shown, not reset.
void CowFeeder::Start() {
    ShowLevel(_fillingLevel);
}

void CowFeeder::ShowLevel(float value) {
    _fillingLevel = value;
    if (TextMesh* sign = indicator.Get()) sign->text = PercentText(value);
    full = value >= kFull;
    if (!full) filling = false;
    if (transform()->childCount() > 0) transform()->GetChild(0)->sceneObject()->SetActive(full);
}

void CowFeeder::SetFillingLevel(float value) {
    ShowLevel(value);
    if (!full) return;
    if (MilkStation* station = FindObjectOfType<MilkStation>(); station && !station->filling)
        station->StartUploading();
}

void CowFeeder::RestoreLevel(float value) {
    ShowLevel(value);
}

}  // namespace farm
