#pragma once
// What both garages show alike, as the scene sets them up: the gold, the price, three stat lines
// and the coin; one model at a time from CarList, with its stats from SpeedList and KList and its
// name from NameList; and the actions their buttons call.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class Image;
class Text;

class GarageShowcase : public Component {
public:
    Ref<Text> MoneyText, CostText, EngineText, BreaksText, TiresText;
    Ref<Image> CoinSpriteImage;
    /// The model of item n at index n.
    std::vector<Ref<SceneObject>> CarList;
    std::vector<float> SpeedList, KList;
    /// Optional: the shown item's name for the player, from NameList.
    Ref<Text> NameText;
    std::vector<std::string> NameList;
    int numberCar = 0;

    /// 0 moves one item left, anything else one right.
    virtual void ClickButtonArrow(int direction) = 0;
    virtual void ClickButtonBuy() = 0;
    virtual void ClickButtonCheat() = 0;
    virtual void EarnButton() = 0;
    virtual void TurnOffAll() = 0;

protected:
    template <class G>
    static void DescribeShowcase(Fields<G>& f) {
        using S = GarageShowcase;
        f("MoneyText", &S::MoneyText)("CostText", &S::CostText)("EngineText", &S::EngineText);
        f("BreaksText", &S::BreaksText)("TiresText", &S::TiresText)("CoinSpriteImage", &S::CoinSpriteImage);
        f("CarList", &S::CarList)("SpeedList", &S::SpeedList)("KList", &S::KList)("numberCar", &S::numberCar);
        f("NameText", &S::NameText)("NameList", &S::NameList);
        f.Action("ClickButtonArrow", &S::ClickButtonArrow).Action("ClickButtonBuy", &S::ClickButtonBuy);
        f.Action("ClickButtonCheat", &S::ClickButtonCheat).Action("EarnButton", &S::EarnButton);
        f.Action("TurnOffAll", &S::TurnOffAll);
    }
};

}  // namespace farm
