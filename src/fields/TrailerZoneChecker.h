#pragma once
// The zone around an instrument: lights the instrument up while nothing is coupled (by the rule
// of the regime and level), and tells the fields controller while the tractor's coupling collider
// "HeadTracktor" is inside.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class SpriteRenderer;
class TraktorInstrument;

class TrailerZoneChecker final : public Component {
public:
    static constexpr std::string_view kTypeName = "TrailerZoneChecker";
    static constexpr std::string_view LAYER_NAME = "Player";
    static constexpr std::string_view VEHICLE_NAME = "HeadTracktor";
    Ref<SceneObject> trailerSprite;
    static void Describe(Fields<TrailerZoneChecker>& f) {
        f("trailerSprite", &TrailerZoneChecker::trailerSprite);
    }

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Coupled();
    void Uncoupled();
    Routine SettleHighlight();

    Ref<SpriteRenderer> _sr;
    Ref<TraktorInstrument> _instrument;
    Ref<SceneObject> _highlightObj;
};

}  // namespace farm
