#pragma once
// The advertising SDK. No ad network can be reached, so it serves house adverts: an interstitial
// is a full-screen panel the player closes; a rewarded advert pays out once it has been watched
// to the end and may be closed early without the reward. Loads take a configurable time and may
// be made to fail. Callbacks arrive on the main thread at the end of a frame, in real time.

#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace farm::ads {

struct AdsConfig {
    double initializationSeconds = 0.5;
    double loadSeconds = 1.0;
    /// The next this-many loads fail (tests; a flaky network).
    int failingLoads = 0;
    /// How long a rewarded advert runs before its reward is earned.
    double rewardedSeconds = 5.0;
    /// 0: the player closes an advert; otherwise it closes itself after this long (headless runs).
    double autoCloseSeconds = 0;
};

enum class AdKind { Interstitial, Rewarded };
enum class BannerPosition { BottomCenter = 0, TopCenter = 1 };

/// What is on screen now, for the window to draw.
struct ShowingAd {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    double shownAt = 0;  // real time
    double watched = 0;  // seconds on screen so far
    bool rewardEarned = false;
};

class AdsSdk final : public EngineService {
public:
    /// The SDK of the running engine.
    static AdsSdk& Get();

    void SetConfig(const AdsConfig& config) { _config = config; }
    const AdsConfig& config() const { return _config; }
    /// Reads "ads" from the game's configuration: {"sdkKey": ..., "loadSeconds": ...}.
    void ConfigureFromApplication();

    /// The key must be 86 letters, digits, '-' or '_'; it is never logged.
    void SetSdkKey(std::string key) { _sdkKey = std::move(key); }
    /// Starts initialisation; InitializationFinished follows unless the key is malformed.
    void Initialize();
    bool isInitialized() const { return _initialized; }
    static bool IsWellFormedKey(std::string_view key);

    void LoadInterstitial(const std::string& unitId) { Load(_interstitial, unitId); }
    void LoadRewarded(const std::string& unitId) { Load(_rewarded, unitId); }
    bool IsInterstitialReady(const std::string& unitId) const { return Ready(_interstitial, unitId); }
    bool IsRewardedReady(const std::string& unitId) const { return Ready(_rewarded, unitId); }
    void ShowInterstitial(const std::string& unitId) { Show(_interstitial, unitId); }
    void ShowRewarded(const std::string& unitId) { Show(_rewarded, unitId); }

    /// The advert on screen, or nullptr.
    const ShowingAd* showing() const { return _showing ? &_ad : nullptr; }
    /// The player closes the advert on screen (a rewarded one pays if it ran to the end).
    void CloseAd();

    void CreateBanner(const std::string& unitId, BannerPosition position);
    void SetBannerBackgroundColor(const Color& color) { _bannerColor = color; }
    void ShowBanner() { _bannerVisible = _bannerCreated; }
    void HideBanner() { _bannerVisible = false; }
    void DestroyBanner() { _bannerCreated = _bannerVisible = false; }
    bool bannerVisible() const { return _bannerVisible; }
    BannerPosition bannerPosition() const { return _bannerPosition; }
    const Color& bannerColor() const { return _bannerColor; }

    // The SDK's events. Unit ids are passed along; the error code is 0 when none applies.
    Event<> InitializationFinished;
    Event<const std::string&> InterstitialLoaded;
    Event<const std::string&, int> InterstitialLoadFailed;
    Event<const std::string&, int> InterstitialFailedToDisplay;
    Event<const std::string&> InterstitialHidden;
    Event<const std::string&> RewardedLoaded;
    Event<const std::string&, int> RewardedLoadFailed;
    Event<const std::string&, int> RewardedFailedToDisplay;
    Event<const std::string&> RewardedDisplayed;
    Event<const std::string&> RewardedHidden;
    Event<const std::string&> RewardReceived;

    void OnEndOfFrame() override;

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        explicit Slot(AdKind k) : kind(k) {}
        AdKind kind;
        SlotState state = SlotState::Empty;
        std::string unitId;
        double readyAt = 0;
        bool willFail = false;
    };

    double Now() const;
    void Load(Slot& slot, const std::string& unitId);
    bool Ready(const Slot& slot, const std::string& unitId) const;
    void Show(Slot& slot, const std::string& unitId);
    void FinishLoad(Slot& slot);

    AdsConfig _config;
    std::string _sdkKey;
    bool _initializing = false;
    bool _initialized = false;
    double _initializedAt = 0;
    Slot _interstitial = Slot(AdKind::Interstitial);
    Slot _rewarded = Slot(AdKind::Rewarded);
    bool _showing = false;
    ShowingAd _ad;
    bool _bannerCreated = false;
    bool _bannerVisible = false;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    Color _bannerColor;
};

}  // namespace farm::ads
