/*
 * Supplies the garages with stateless helpers that tolerate unset scene references and short
 * lists, so a screen can redraw from a plain index without checking it first. Gold changes go
 * through PlayerData.
 */
#include "economy/GarageDisplay.h"

#include "platform/ui/Text.h"
#include "services/TolvaAdsManager.h"
#include "state/PlayerData.h"

namespace farm::garage {

void SetLabel(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) t->text = std::move(value);
}

float ListValue(const std::vector<float>& list, int n) {
    return n >= 0 && n < static_cast<int>(list.size()) ? list[static_cast<size_t>(n)] : 0.0f;
}

void ShowName(const Ref<Text>& text, const std::vector<std::string>& names, int n) {
    // An index without a name leaves the label's present text in place.
    if (n >= 0 && n < static_cast<int>(names.size())) SetLabel(text, names[static_cast<size_t>(n)]);
}

void HideModels(const std::vector<Ref<SceneObject>>& models) {
    for (const Ref<SceneObject>& model : models)
        if (SceneObject* m = model.Get()) m->SetActive(false);
}

void ShowModel(const std::vector<Ref<SceneObject>>& models, int n) {
    // Hiding all models first means the caller need not remember which one was showing.
    HideModels(models);
    if (n >= 0 && n < static_cast<int>(models.size()))
        if (SceneObject* model = models[static_cast<size_t>(n)].Get()) model->SetActive(true);
}

std::optional<int> Step(int current, int direction, int last) {
    // With last = 2, a right step from 1 gives 2 and another gives none. For an empty list last is
    // -1, so no step is possible.
    const int next = current + (direction == 0 ? -1 : 1);
    if (next < 0 || next > last) return std::nullopt;
    return next;
}

void AddCheatGold() {
    PlayerData::SetGold(PlayerData::Gold() + 10000);
}

void PayReward(const Ref<Text>& moneyText) {
    PlayerData::SetGold(PlayerData::Gold() + 50);
    // The pay-out is saved before the label is redrawn, so the reward does not wait for a later
    // purchase to reach the save.
    if (PlayerData* pd = PlayerData::instance) pd->SaveData();
    SetLabel(moneyText, std::to_string(PlayerData::Gold()));
}

void ShowRewardedAdvert(const void* asker) {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowRewarded(asker);
}

}  // namespace farm::garage
