#pragma once
// The shop menu: one product, a sack of feed for 50 gold, loaded onto the container trailer. The
// menu is opened by the HUD's shop button (game time stops) and closed by a purchase or its home
// button; its earn button plays a rewarded advert worth 50 gold.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Button;
class Text;

enum class Products { Seeds = 0, Feed = 1 };

class Shop : public Component {
public:
    static constexpr std::string_view kTypeName = "Shop";
    static constexpr int kFeedPrice = 50;
    static constexpr int kReward = 50;
    static constexpr const char* kNotEnoughMoney = "Not enough money";

    Ref<Button> feedButton, homeButton, earnButton;
    Ref<Text> moneyText, feedPriceText;

    static void Describe(Fields<Shop>& f);

    /// What a product costs in gold; only feed is sold.
    static int GetPrice(Products product) { return product == Products::Feed ? kFeedPrice : 0; }

    void BuyFeed();
    void Close();
    void EarnButton();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void RefreshMoney();
    void GiveReward();
    static void LoadFeedSack();

    // One purchase per opening: a second press, even in the same frame, buys nothing.
    bool _sold = false;
};

}  // namespace farm
