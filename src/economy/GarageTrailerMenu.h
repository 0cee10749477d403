#pragma once
// The trailer garage: the trailers and instruments one at a time, bought with gold; its buttons
// are children found by name ("buy", "Left", "Right", "TopMenu/EarnButton", "cheat").

#include <string>
#include <string_view>
#include <vector>

#include "economy/GarageShowcase.h"

namespace farm {

class Button;
struct PlayerTrailer;

class GarageTrailerMenu : public GarageShowcase {
public:
    static constexpr std::string_view kTypeName = "GarageTrailerMenu";
    static constexpr int kTrailerSlots = 5;

    /// Optional: shown in place of the buy button while the shown trailer is the player's.
    Ref<SceneObject> OwnedMark;
    int countCar = kTrailerSlots;

    static void Describe(Fields<GarageTrailerMenu>& f);

    PlayerTrailer* playerCurrentTrailer() const;
    /// The last index the arrows reach: the slots, bounded by the trailer records there are.
    int lastIndex() const;

    void ClickButtonArrow(int direction) override;
    void ClickButtonBuy() override;
    void ClickButtonCheat() override;
    void EarnButton() override;
    void TurnOffAll() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FindButtons();
    void FindCurrent();
    void Select(int n);
    void Redraw();
    void GiveReward();
    Button* Child(std::string_view path) const;

    bool _found = false;
    Ref<Button> _buy, _left, _right, _earn, _cheat;
    int _shown = -1;
};

}  // namespace farm
