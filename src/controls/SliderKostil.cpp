#include "controls/SliderKostil.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Slider.h"

namespace farm {

void SliderKostil::OnEnable() {
    _slider = GetComponent<Slider>();
    Slider* slider = _slider.Get();
    if (!slider) return;
    slider->onValueChanged.RemoveListener(this, &SliderKostil::OnValueChanged);
    slider->onValueChanged.AddListener(this, &SliderKostil::OnValueChanged);
    OnValueChanged(slider->value());  // as it stands now, not only from the next change
}

void SliderKostil::OnDisable() {
    // Every handler code added, as the slider's own workaround always did.
    if (Slider* slider = _slider.Get()) slider->onValueChanged.RemoveAllListeners();
}

void SliderKostil::OnValueChanged(float value) {
    if (Transform* fill = transform()->Find("Fill Area"))
        fill->sceneObject()->SetActive(value >= kHiddenBelow);
}

}  // namespace farm
