#include "economy/Shop.h"

#include <functional>
#include <string>

#include "feedback/PopupInfo.h"
#include "fields/FieldsController.h"
#include "fields/Pricep.h"
#include "fields/TraktorInstrument.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/EventCounter.h"
#include "services/TolvaAdsManager.h"
#include "session/GameControls.h"
#include "session/HudSlot.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm {
namespace {

void AskRewarded(const Shop* shop) {
    if (TolvaAdsManager* ads = TolvaAdsManager::Instance) ads->ShowRewarded(shop);
}

void Bind(const Ref<Button>& button, const Object* owner, std::function<void()> action) {
    if (Button* b = button.Get()) {
        // Clearing first lets OnEnable bind the same button at every opening without one press
        // acting twice. It also drops listeners added elsewhere.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action), owner);
    }
}

// Back to driving: the dashboard the shop hid.
void ShowDashboard(Session& session) {
    if (HudSlot* dashboard = session.hudSlot("Dashboard")) dashboard->sceneObject()->SetActive(true);
}
}  // namespace

void Shop::Describe(Fields<Shop>& f) {
    f("feedButton", &Shop::feedButton)("homeButton", &Shop::homeButton)("earnButton", &Shop::earnButton);
    f("moneyText", &Shop::moneyText)("feedPriceText", &Shop::feedPriceText);
    f.Action("BuyFeed", &Shop::BuyFeed).Action("Close", &Shop::Close).Action("EarnButton", &Shop::EarnButton);
}

void Shop::Start() {
    // Kept while the menu is closed, so an advert watched from it still pays.
    untilDestroyed += TolvaAdsManager::AddRewardFor(this, &Shop::GiveReward);
    Bind(homeButton, this, [this] { Close(); });
    Bind(feedButton, this, [this] { BuyFeed(); });
    AskRewarded(this);
}

void Shop::OnEnable() {
    _sold = false;
    if (Button* b = feedButton.Get()) b->SetInteractable(true);
    Bind(earnButton, this, [this] { EarnButton(); });
    AskRewarded(this);
    connections += PlayerData::GoldChanged.Add(this, &Shop::RefreshMoney);
    RefreshMoney();
}

void Shop::Update() {
    if (Button* b = earnButton.Get()) b->SetInteractable(TolvaAdsManager::IsAvailableRewarded());
}

void Shop::RefreshMoney() {
    if (Text* t = moneyText.Get()) t->text = std::to_string(PlayerData::Gold());
    if (Text* t = feedPriceText.Get()) t->text = std::to_string(GetPrice(Products::Feed));
}

void Shop::GiveReward() {
    PlayerData::SetGold(PlayerData::Gold() + kReward);
    if (Text* t = moneyText.Get()) t->text = std::to_string(PlayerData::Gold());
}

void Shop::EarnButton() {
    AskRewarded(this);
}

void Shop::BuyFeed() {
    if (_sold) return;
    const int price = GetPrice(Products::Feed);
    if (PlayerData::Gold() < price) {
        if (PopupInfo* p = Session::Controller<PopupInfo>()) p->Show(kNotEnoughMoney);
        return;
    }
    _sold = true;
    EventCounter::Raise();
    PlayerData::SetGold(PlayerData::Gold() - price);
    // The sack rides on the feed trailer alone: the grain container's record, which shares the
    // trailer kind, is grain the granary pays for.
    LoadFeedSack();
    if (Button* b = feedButton.Get()) b->SetInteractable(false);
    Session* session = Session::Current();
    TaskController* missions = Session::Controller<TaskController>();
    if (!missions) return;
    sceneObject()->SetActive(false);
    ShowDashboard(*session);
    session->Resume();
    missions->SetFeedBought(missions->FeedBought() + 1);
}

// Onto the feed trailer the tractor has coupled (the shop zone opens only for it).
void Shop::LoadFeedSack() {
    FieldsController* fields = Session::Controller<FieldsController>();
    TraktorInstrument* coupled = fields ? fields->currentInstrument.Get() : nullptr;
    Pricep* trailer = coupled ? coupled->GetComponent<Pricep>() : nullptr;
    if (!trailer) return;
    if (SceneObject* sack = trailer->feedPackage.Get()) {
        sack->SetActive(true);
        // It rides fixed on the trailer until unloaded.
        if (Rigidbody* body = sack->GetComponent<Rigidbody>()) body->isKinematic = true;
    }
    trailer->full = true;
}

void Shop::Close() {
    sceneObject()->SetActive(false);
    Session* session = Session::Current();
    if (!session || !Session::Game()) return;
    // Back to driving as the shop found it: the dashboard, and the button to open it again (time
    // stood while it was open, so the vehicle is still in the zone).
    ShowDashboard(*session);
    if (Button* b = session->HudWidget<Button>("Canvas", "ShopButton")) b->sceneObject()->SetActive(true);
    session->Resume();
}

}  // namespace farm
