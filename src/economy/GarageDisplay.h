#pragma once
// What both garages do on their screen alike: the labels, the one model shown at a time, the arrow
// steps, and the gold buttons (the debug cheat and the rewarded advert's pay-out).

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace farm {

class Text;

namespace garage {

void SetLabel(const Ref<Text>& text, std::string value);
/// Entry n of a per-item list of the scene, 0 where the list is shorter.
float ListValue(const std::vector<float>& list, int n);
/// Item n's name for the player, where the list has one.
void ShowName(const Ref<Text>& text, const std::vector<std::string>& names, int n);

void HideModels(const std::vector<Ref<SceneObject>>& models);
/// Model n alone is shown; with no model n, none is.
void ShowModel(const std::vector<Ref<SceneObject>>& models, int n);

/// The index an arrow press leads to (0 is left, anything else right), or none past 0..last.
std::optional<int> Step(int current, int direction, int last);

/// The debug button's gold.
void AddCheatGold();
/// A rewarded advert's pay-out in a garage: 50 gold, saved, and the gold line redrawn.
void PayReward(const Ref<Text>& moneyText);
void ShowRewardedAdvert(const void* asker);

}  // namespace garage
}  // namespace farm
