/*
 * Plays the part of an advert network using deadlines on the engine's unscaled clock. Initialize
 * and Load only set a deadline, and OnEndOfFrame compares it with the clock and raises the
 * matching event. Each advert kind has one slot that goes from Empty to Loading to Ready and
 * returns to Empty on display or failure, while both kinds share _showing and _ad, so one advert
 * is on screen at a time. Callers must initialise, load and show in that order, then load again
 * for the next advert.
 */
#include "platform/ads/AdsSdk.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace farm::ads {
namespace {
constexpr int kNoFill = 204;    // what an empty network answers
constexpr int kNotReady = -24;  // asked to show before a load finished
constexpr size_t kSdkKeyLength = 86;
}  // namespace

AdsSdk& AdsSdk::Get() {
    return Engine::Current()->Service<AdsSdk>();
}

double AdsSdk::Now() const {
    Engine* engine = Engine::Current();
    return engine ? engine->clock().unscaledTime : 0;
}

void AdsSdk::ConfigureFromApplication() {
    const Json& ads = Application::config().value("ads", Json::object());
    if (!ads.is_object()) return;
    if (ads.contains("sdkKey") && ads["sdkKey"].is_string()) _sdkKey = ads["sdkKey"].get<std::string>();
    // A missing, non-numeric or negative entry leaves the current setting as it is; 0 is accepted.
    auto number = [&](const char* key, double& into) {
        if (ads.contains(key) && ads[key].is_number() && ads[key].get<double>() >= 0)
            into = ads[key].get<double>();
    };
    number("initializationSeconds", _config.initializationSeconds);
    number("loadSeconds", _config.loadSeconds);
    number("rewardedSeconds", _config.rewardedSeconds);
    number("autoCloseSeconds", _config.autoCloseSeconds);
}

bool AdsSdk::IsWellFormedKey(std::string_view key) {
    if (key.size() != kSdkKeyLength) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

void AdsSdk::Initialize() {
    if (_initialized || _initializing) return;
    // A rejected key leaves both flags false, so Initialize can be called again once a well-formed
    // key is set.
    if (!IsWellFormedKey(_sdkKey)) {
        Log::Error("Ads SDK: the SDK key is missing or malformed (86 letters, digits, '-' or '_' expected)");
        return;
    }
    _initializing = true;
    _initializedAt = Now() + _config.initializationSeconds;
}

void AdsSdk::Load(Slot& slot, const std::string& unitId) {
    if (!_initialized) {
        Log::Warning("Ads SDK: load asked before initialisation finished");
        return;
    }
    // A repeat request is ignored while that unit loads or waits to be shown; a different unit id
    // takes the slot over.
    if (slot.state != SlotState::Empty && slot.unitId == unitId) return;  // one advert per placement
    slot.state = SlotState::Loading;
    slot.unitId = unitId;
    slot.readyAt = Now() + _config.loadSeconds;
    // Failure is decided and counted at the request, not at the deadline: with failingLoads 1, the
    // first accepted load fails and the next succeeds.
    slot.willFail = _config.failingLoads > 0;
    if (slot.willFail) --_config.failingLoads;
}

bool AdsSdk::Ready(const Slot& slot, const std::string& unitId) const {
    return slot.state == SlotState::Ready && slot.unitId == unitId;
}

void AdsSdk::Show(Slot& slot, const std::string& unitId) {
    auto& failed = slot.kind == AdKind::Interstitial ? InterstitialFailedToDisplay : RewardedFailedToDisplay;
    if (_showing || !Ready(slot, unitId)) {
        failed.Invoke(unitId, kNotReady);
        return;
    }
    // Emptied on display, so the next advert can load while this one is on screen.
    slot.state = SlotState::Empty;
    _showing = true;
    _ad = ShowingAd{slot.kind, unitId, Now(), 0, false};
    if (slot.kind == AdKind::Rewarded) RewardedDisplayed.Invoke(unitId);
}

void AdsSdk::CloseAd() {
    if (!_showing) return;
    // The flag is cleared and the advert copied before the events run, because a handler may call
    // Show, which overwrites _ad.
    _showing = false;
    const ShowingAd ad = _ad;
    if (ad.kind == AdKind::Interstitial) {
        InterstitialHidden.Invoke(ad.unitId);
        return;
    }
    // The reward goes out before the hidden event, so a RewardedHidden handler can already know
    // whether it was earned.
    if (ad.rewardEarned) RewardReceived.Invoke(ad.unitId);
    RewardedHidden.Invoke(ad.unitId);
}

void AdsSdk::CreateBanner(const std::string&, BannerPosition position) {
    _bannerCreated = true;
    _bannerPosition = position;
}

void AdsSdk::FinishLoad(Slot& slot) {
    // Copied because a handler that loads another unit overwrites slot.unitId while the event is
    // still passing it on.
    const std::string unit = slot.unitId;
    if (slot.willFail) {
        slot.state = SlotState::Empty;
        (slot.kind == AdKind::Interstitial ? InterstitialLoadFailed : RewardedLoadFailed)
            .Invoke(unit, kNoFill);
        return;
    }
    slot.state = SlotState::Ready;
    (slot.kind == AdKind::Interstitial ? InterstitialLoaded : RewardedLoaded).Invoke(unit);
}

void AdsSdk::OnEndOfFrame() {
    const double now = Now();
    if (_initializing && now >= _initializedAt) {
        _initializing = false;
        _initialized = true;
        InitializationFinished.Invoke();
    }
    for (Slot* slot : {&_interstitial, &_rewarded})
        if (slot->state == SlotState::Loading && now >= slot->readyAt) FinishLoad(*slot);
    if (_showing) {
        _ad.watched = now - _ad.shownAt;
        // Tested before auto-close: with both limits at 5 seconds the advert pays out, but with
        // auto-close at 3 it closes unpaid.
        if (_ad.kind == AdKind::Rewarded && _ad.watched >= _config.rewardedSeconds) _ad.rewardEarned = true;
        if (_config.autoCloseSeconds > 0 && _ad.watched >= _config.autoCloseSeconds) CloseAd();
    }
}

}  // namespace farm::ads
