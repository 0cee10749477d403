#pragma once
// The one place the game talks to the advertising SDK: keeps one interstitial and one rewarded
// advert loaded, spaces interstitials apart, and tells the game how a rewarded advert ended.
// With isDebugAds an in-game panel stands in for the adverts (and never pays a reward).

#include <limits>
#include <string>
#include <string_view>

#include "platform/ads/AdsSdk.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace farm {

class Text;
class Button;
class SceneObject;

class TolvaAdsManager : public Component {
public:
    static constexpr std::string_view kTypeName = "TolvaAdsManager";
    enum class BannerPositionEnum { BottomCenter = 0, TopCenter = 1 };

    static inline TolvaAdsManager* Instance = nullptr;
    static inline Event<> IncentivizedComplited;
    static inline Event<> IncentivizedIncomplited;
    static inline Event<> InterstitialCompleted;

    bool isDebugAds = false;
    bool isNeedBanner = false;
    float interstitialDelay = 240;
    std::string interstitialUnitId = "house-interstitial";
    std::string rewardedUnitId = "house-rewarded";
    std::string bannerUnitId = "house-banner";
    ads::BannerPosition bannerPosition = ads::BannerPosition::BottomCenter;
    bool isUsedAdsSDK = true;
    bool isUsedOtherSDK = false;
    static void Describe(Fields<TolvaAdsManager>& f);

    static bool IsAvailableRewarded();
    static bool IsAvailableInterstitial();

    void ShowInterstitial();
    /// Shows a rewarded advert asked for by `asker`: its reward is for that asker alone.
    void ShowRewarded(const void* asker);
    /// One asked for by no button: it pays no one.
    void ShowRewarded() { ShowRewarded(nullptr); }
    /// While IncentivizedComplited is raised: whether the advert paying out was asked for by `who`.
    /// Every menu listens to the one event; only the one whose button asked pays.
    static bool RewardIsFor(const void* who) { return who && who == _rewardAsker; }
    /// Runs `pay` on `owner` for each reward of an advert that `owner` asked for.
    template <class T>
    static Connection AddRewardFor(T* owner, void (T::*pay)()) {
        return IncentivizedComplited.Add(
            [owner, pay] {
                if (RewardIsFor(owner)) (owner->*pay)();
            },
            owner);
    }
    void ShowBanner();
    void HideBanner();
    void LoadInterstitialAdsTest();
    void LoadRewardAdsTest();
    void LoadBannerAdsTest() {}
    void CloseFakeAd();

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Game time stands while an advert covers the screen (a timed level's clock, a tow's knocks).
    /// Set by the window, whose player closes the adverts; a headless run leaves them up unclosed.
    static inline bool holdGameTimeWhileShown = false;
    void OnDestroy() override;

private:
    void InitAdsSDK();
    void OnSdkInitialized();
    void SetUpInterstitials();
    void SetUpRewarded();
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowFakeAd(const std::string& message);
    static ads::AdsSdk* Sdk();

    Ref<SceneObject> adCanvasGO;
    Ref<Text> fakeAdevertText;
    Ref<Button> fakeAdevertButton;
    static inline const void* _rewardAsker = nullptr;
    bool _holdingGameTime = false;
    float _heldTimeScale = 1;
    float _previousInterstitialTime = std::numeric_limits<float>::lowest();
    bool _sdkHandlersAdded = false;
};

}  // namespace farm
