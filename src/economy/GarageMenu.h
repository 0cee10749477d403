#pragma once
// The vehicle garage: one vehicle at a time with arrows, the gold, the price (or "GO     " for an
// owned one), three stat lines and the buy button, which buys an unowned vehicle when the gold
// suffices and, for an owned one, starts the game from the menu or switches to it in the game.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class Button;
class Image;
class MenuController;
class Text;
struct PlayerCar;

class GarageMenu : public Component {
public:
    static constexpr std::string_view kTypeName = "GarageMenu";

    Ref<Button> Earn;
    Ref<Text> MoneyText, CostText, EngineText, BreaksText, TiresText;
    Ref<Button> LeftButton, RightButton;
    Ref<SceneObject> cheatButton;
    Ref<Image> CoinSpriteImage;
    Ref<SceneObject> CameraObject;
    /// The model of vehicle n at index n.
    std::vector<Ref<SceneObject>> CarList;
    std::vector<float> SpeedList, KList;
    /// Optional: the shown vehicle's name for the player, from NameList.
    Ref<Text> NameText;
    std::vector<std::string> NameList;
    Ref<SceneObject> dashboardCanvas;
    int numberCar = 0;
    int countCar = 0;

    static void Describe(Fields<GarageMenu>& f);

    PlayerCar* playerCurrentCar() const;

    /// 0 moves one vehicle left, anything else one right.
    void ClickButtonArrow(int direction);
    void ClickButtonBuy();
    void ClickButtonCheat();
    void EarnButton();
    void TurnOffAll();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void FindCurrent();
    void Select(int n);
    void Redraw();
    void GiveReward();
    MenuController* menu() const;

    int _shown = -1;  // the record playerCurrentCar names
};

}  // namespace farm
