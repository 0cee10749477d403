/*
 * Starts the advertising SDK, asks for a new advert after each failure or showing, and passes
 * results on through static events. Start hooks OnSdkInitialized and starts the SDK; its
 * completion adds the interstitial and rewarded handlers and requests the first loads. After that
 * the SDK's callbacks drive the reloading. Instance, the events and _rewardAsker are static,
 * shared by the menus whichever scene they are in. With isDebugAds the show calls open the
 * AdCanvas panel instead.
 */
#include "services/TolvaAdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace farm {
namespace {
// Wait before a failed load is tried again; a failed display reloads at once.
constexpr double kRetrySeconds = 3.0;
}

void TolvaAdsManager::Describe(Fields<TolvaAdsManager>& f) {
    using T = TolvaAdsManager;
    f("isDebugAds", &T::isDebugAds)("isNeedBanner", &T::isNeedBanner)("interstitialDelay",
                                                                      &T::interstitialDelay);
    f("interstitialUnitId", &T::interstitialUnitId)("rewardedUnitId", &T::rewardedUnitId);
    f("bannerUnitId", &T::bannerUnitId)("isUsedAdsSDK", &T::isUsedAdsSDK)("isUsedOtherSDK",
                                                                          &T::isUsedOtherSDK);
    // ShowRewarded is overloaded, so the cast picks the one without an asker: an advert started
    // through this action pays no one.
    f.Action("ShowInterstitial", &T::ShowInterstitial)
        .Action("ShowRewarded", static_cast<void (T::*)()>(&T::ShowRewarded));
    f.Action("CloseFakeAd", &T::CloseFakeAd).Action("LoadInterstitialAdsTest", &T::LoadInterstitialAdsTest);
    f.Action("LoadRewardAdsTest", &T::LoadRewardAdsTest);
}

ads::AdsSdk* TolvaAdsManager::Sdk() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<ads::AdsSdk>() : nullptr;
}

bool TolvaAdsManager::IsAvailableRewarded() {
    ads::AdsSdk* sdk = Sdk();
    return Instance && sdk && sdk->IsRewardedReady(Instance->rewardedUnitId);
}

bool TolvaAdsManager::IsAvailableInterstitial() {
    ads::AdsSdk* sdk = Sdk();
    return Instance && sdk && sdk->IsInterstitialReady(Instance->interstitialUnitId);
}

void TolvaAdsManager::Awake() {
    // The manager survives scene loads, so a scene with its own copy wakes a second one here. That
    // copy removes its object before it touches the shared state.
    if (Instance && Instance != this) {
        Destroy(sceneObject());
        return;
    }
    DontDestroyOnLoad(sceneObject());
    Instance = this;
    // Static, so it could still hold an asker from an earlier manager.
    _rewardAsker = nullptr;
    if (!EventSystem::current()) Log::Error("It seems that the scene doesn't have EventSystem.");
    if (Transform* canvas = transform()->Find("AdCanvas")) {
        adCanvasGO = canvas->sceneObject();
        if (Transform* t = canvas->Find("FakeMessageText"))
            fakeAdevertText = t->sceneObject()->GetComponent<Text>();
        if (Transform* b = canvas->Find("CloseButton"))
            fakeAdevertButton = b->sceneObject()->GetComponent<Button>();
        if (Button* button = fakeAdevertButton.Get())
            button->onClick.AddListener(this, &TolvaAdsManager::CloseFakeAd);
    }
    CloseFakeAd();
}

void TolvaAdsManager::Start() {
    if (isUsedAdsSDK) InitAdsSDK();
}

// Acts only when the covered state changes, so the scale is saved once per advert. A scale of 1 is
// saved, set to 0 and later restored to 1. If the game was already paused at 0, then 0 is saved
// and the pause outlasts the advert.
void TolvaAdsManager::Update() {
    ads::AdsSdk* sdk = Sdk();
    const bool shown = holdGameTimeWhileShown && sdk && sdk->showing();
    if (shown == _holdingGameTime) return;
    _holdingGameTime = shown;
    if (shown) {
        _heldTimeScale = Time::timeScale();
        Time::SetTimeScale(0);
    } else if (Time::timeScale() == 0) {
        Time::SetTimeScale(_heldTimeScale);  // unless the game set its own scale meanwhile
    }
}

void TolvaAdsManager::OnDestroy() {
    // A duplicate removed in Awake must not clear the pointer to the surviving manager.
    if (Instance == this) Instance = nullptr;
}

void TolvaAdsManager::InitAdsSDK() {
    ads::AdsSdk* sdk = Sdk();
    if (!sdk) return;
    // Added before Initialize, so that a completion raised during that call is heard too.
    untilDestroyed += sdk->InitializationFinished.Add(this, &TolvaAdsManager::OnSdkInitialized);
    sdk->ConfigureFromApplication();  // the SDK key comes from the game's configuration
    sdk->Initialize();
}

void TolvaAdsManager::OnSdkInitialized() {
    SetUpInterstitials();
    SetUpRewarded();
}

void TolvaAdsManager::SetUpInterstitials() {
    ads::AdsSdk& sdk = *Sdk();
    // Without the wait, a load that fails immediately would be requested again in a tight loop.
    untilDestroyed += sdk.InterstitialLoadFailed.Add(
        [this](const std::string&, int) { Invoke([this] { LoadInterstitial(); }, kRetrySeconds); }, this);
    untilDestroyed +=
        sdk.InterstitialFailedToDisplay.Add([this](const std::string&, int) { LoadInterstitial(); }, this);
    untilDestroyed += sdk.InterstitialHidden.Add(
        [this](const std::string&) {
            InterstitialCompleted.Invoke();
            LoadInterstitial();
        },
        this);
    LoadInterstitial();
}

void TolvaAdsManager::SetUpRewarded() {
    ads::AdsSdk& sdk = *Sdk();
    untilDestroyed += sdk.RewardedLoadFailed.Add(
        [this](const std::string&, int) { Invoke([this] { LoadRewardedAd(); }, kRetrySeconds); }, this);
    untilDestroyed +=
        sdk.RewardedFailedToDisplay.Add([this](const std::string&, int) { LoadRewardedAd(); }, this);
    untilDestroyed += sdk.RewardedHidden.Add(
        [this](const std::string&) {
            IncentivizedIncomplited.Invoke();
            LoadRewardedAd();
        },
        this);
    untilDestroyed += sdk.RewardReceived.Add(
        [this](const std::string&) {
            // Must come before _rewardAsker is cleared: handlers added with AddRewardFor compare
            // their owner with it during this event, and none would match null.
            IncentivizedComplited.Invoke();
            _rewardAsker = nullptr;  // paid: the next advert is asked for anew
            LoadRewardedAd();
        },
        this);
    LoadRewardedAd();
}

void TolvaAdsManager::LoadInterstitial() {
    if (ads::AdsSdk* sdk = Sdk()) sdk->LoadInterstitial(interstitialUnitId);
}

void TolvaAdsManager::LoadRewardedAd() {
    if (ads::AdsSdk* sdk = Sdk()) sdk->LoadRewarded(rewardedUnitId);
}

void TolvaAdsManager::LoadInterstitialAdsTest() {
    if (isUsedAdsSDK) LoadInterstitial();
}

void TolvaAdsManager::LoadRewardAdsTest() {
    if (isUsedAdsSDK) LoadRewardedAd();
}

void TolvaAdsManager::ShowInterstitial() {
    const float now = Time::realtimeSinceStartup();
    // With a delay of 240 and the last request at 100, a call at 300 is refused (240 > 200) and
    // one at 340 goes through (240 > 240 is false). The first call passes because the previous
    // time starts at the lowest float.
    if (interstitialDelay > now - _previousInterstitialTime) return;
    _previousInterstitialTime = now;  // also when no advert turns out to be ready
    if (isDebugAds) {
        ShowFakeAd("Interstitial");
        return;
    }
    if (ads::AdsSdk* sdk = Sdk()) sdk->ShowInterstitial(interstitialUnitId);
}

void TolvaAdsManager::ShowRewarded(const void* asker) {
    // Each call replaces the asker, so a reward goes to whoever asked last.
    _rewardAsker = asker;
    if (isDebugAds) {
        ShowFakeAd("Incentivized");
        return;
    }
    if (ads::AdsSdk* sdk = Sdk()) sdk->ShowRewarded(rewardedUnitId);
}

void TolvaAdsManager::ShowBanner() {
    if (!isNeedBanner) return;
    // The SDK is looked up when the delayed call runs, since the engine may be gone by then.
    Invoke(
        [this] {
            ads::AdsSdk* sdk = Sdk();
            if (!sdk) return;
            sdk->CreateBanner(bannerUnitId, bannerPosition);
            sdk->SetBannerBackgroundColor(Color::White());
            sdk->ShowBanner();
        },
        2.0f, "ShowBanner");
}

void TolvaAdsManager::HideBanner() {
    if (ads::AdsSdk* sdk = Sdk()) sdk->DestroyBanner();
}

void TolvaAdsManager::ShowFakeAd(const std::string& message) {
    if (SceneObject* canvas = adCanvasGO.Get()) canvas->SetActive(true);
    if (Text* text = fakeAdevertText.Get()) text->text = message;
}

void TolvaAdsManager::CloseFakeAd() {
    if (SceneObject* canvas = adCanvasGO.Get()) canvas->SetActive(false);
    InterstitialCompleted.Invoke();
}

namespace {
// Static members outlive any one manager, so their reset is registered once, while the program's
// static objects are initialised.
[[maybe_unused]] const bool kAdsResetRegistered = ProcessState::Register([] {
    TolvaAdsManager::Instance = nullptr;
    TolvaAdsManager::IncentivizedComplited.Clear();
    TolvaAdsManager::IncentivizedIncomplited.Clear();
    TolvaAdsManager::InterstitialCompleted.Clear();
});
}  // namespace

}  // namespace farm
