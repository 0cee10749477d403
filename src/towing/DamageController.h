#pragma once
// The damage allowance of the towed car in the levels that list it: each hard knock shows
// "Damaged" and takes one from the display ("3/3", "2/3", ...); the last one loses the level.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class CarEvacuation;
class Text;

class DamageController : public Component {
public:
    static constexpr std::string_view kTypeName = "DamageController";
    Ref<SceneObject> damageObj;
    Ref<Text> damageText;
    bool damageActive = false;
    std::vector<int> levels;
    int collisionsCount = 3;
    int durability = 0;
    static void Describe(Fields<DamageController>& f);

    void DamageBlocker();
    CarEvacuation* carEv() const;

    void Start() override;

private:
    void OnCarKnocked();
    void ShowDurability();

    Ref<CarEvacuation> _carEv;
    Connection _knocks;
};

/// Marks the yard where towed cars are brought.
class EvacuationZone : public Component {
public:
    static constexpr std::string_view kTypeName = "EvacuationZone";
    static void Describe(Fields<EvacuationZone>&) {}
};

}  // namespace farm
