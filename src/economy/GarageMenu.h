#pragma once
// The vehicle garage: one vehicle at a time with arrows, the gold, the price (or "GO     " for an
// owned one), three stat lines and the buy button, which buys an unowned vehicle when the gold
// suffices and, for an owned one, starts the game from the menu or switches to it in the game.

#include <string>
#include <string_view>
#include <vector>

#include "economy/GarageShowcase.h"

namespace farm {

class Button;
class MenuController;
struct PlayerCar;

class GarageMenu : public GarageShowcase {
public:
    static constexpr std::string_view kTypeName = "GarageMenu";

    Ref<Button> Earn;
    Ref<Button> LeftButton, RightButton;
    Ref<SceneObject> cheatButton;
    Ref<SceneObject> CameraObject;
    Ref<SceneObject> dashboardCanvas;
    int countCar = 0;

    static void Describe(Fields<GarageMenu>& f);

    PlayerCar* playerCurrentCar() const;

    void ClickButtonArrow(int direction) override;
    void ClickButtonBuy() override;
    void ClickButtonCheat() override;
    void EarnButton() override;
    void TurnOffAll() override;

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
