#pragma once
// The trailer garage: the trailers and instruments one at a time, bought with gold; its buttons
// are children found by name ("buy", "Left", "Right", "TopMenu/EarnButton", "cheat").

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class Button;
class Image;
class Text;
struct PlayerTrailer;

class GarageTrailerMenu : public Component {
public:
    static constexpr std::string_view kTypeName = "GarageTrailerMenu";
    static constexpr int kTrailerSlots = 5;

    Ref<Text> MoneyText, CostText, EngineText, BreaksText, TiresText;
    Ref<Image> CoinSpriteImage;
    std::vector<Ref<SceneObject>> CarList;
    std::vector<float> SpeedList, KList;
    /// Optional: the shown trailer's name for the player, from NameList.
    Ref<Text> NameText;
    std::vector<std::string> NameList;
    /// Optional: shown in place of the buy button while the shown trailer is the player's.
    Ref<SceneObject> OwnedMark;
    int numberCar = 0;
    int countCar = kTrailerSlots;

    static void Describe(Fields<GarageTrailerMenu>& f);

    PlayerTrailer* playerCurrentTrailer() const;
    /// The last index the arrows reach: the slots, bounded by the trailer records there are.
    int lastIndex() const;

    void ClickButtonArrow(int direction);
    void ClickButtonBuy();
    void ClickButtonCheat();
    void EarnButton();
    void TurnOffAll();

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
