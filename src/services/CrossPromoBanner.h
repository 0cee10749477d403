#pragma once
// A full-screen banner for another game of the publisher: the list of games downloaded from the
// promotion server, one picked at random (never this game), its picture downloaded and shown on
// the banner's canvas, and a tap opening its store page. Downloads (and the picture's decoding)
// run on a worker thread and the game never waits for them. Pictures are PNG only, their size
// checked from the header before decoding. With no server address (the default) nothing is downloaded;
// when the list or the picture cannot be had, nothing is shown.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/net/BackgroundJob.h"
#include "platform/net/HttpGet.h"
#include "services/CrossGame.h"

namespace farm {

class Image;
class Canvas;
class Texture2D;

/// The banner's picture, downloaded and decoded on the worker.
struct PictureDownload {
    std::shared_ptr<Texture2D> texture;  // null when it could not be had
    std::string error;                   // naming the address
};

struct CrossPromoData {
    /// Process-wide: a banner that shows once a run was requested.
    static inline bool isCrossShowed = false;
};

class CrossPromoBanner : public Component {
public:
    static constexpr std::string_view kTypeName = "CrossPromoBanner";
    static constexpr const char* kPlatform = "android";
    static constexpr size_t kMaxListBytes = 64 * 1024;
    static constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 2048;
    static constexpr const char* kTextureName = "cross-promo-banner";

    bool showOnStart = false;
    bool onceShow = false;
    float delay = 0;
    bool removeThisApp = true;
    /// "{0}" is replaced by the publisher's name, "{1}" by the platform's. Empty: the
    /// configuration's "crossPromo" "bannerServerURL", else no banner.
    std::string bannerServerURL;
    std::string bannerAppURL;
    Ref<Image> uiBannerImg;
    float connectTimeoutSeconds = 5;
    float listTimeoutSeconds = 10;
    float pictureTimeoutSeconds = 20;
    std::vector<CrossGame> tempBase;

    static void Describe(Fields<CrossPromoBanner>& f);

    void Start() override;
    void Show();
    void BtnBanner();
    /// Closes the banner without going to the store.
    void Close();
    static std::string GetCompanyName();
    /// The list's address, or empty when no server is configured.
    std::string ListUrl() const;
    Canvas* CanvasBanner() const;

private:
    Routine BannerRoutine();
    DownloadLimits Limits(size_t maxBytes, float totalSeconds) const;
    WaitRequest DownloadList(const std::string& url);
    /// The chosen game, or none when the list gives nothing to show.
    bool ChooseGame(const Download& list, CrossGame& chosen);
    WaitRequest DownloadPictureOf(const CrossGame& game);
    static PictureDownload DownloadPicture(const std::string& url, const DownloadLimits& limits,
                                           const std::atomic<bool>& cancelled);
    void ShowPicture(const PictureDownload& picture, const CrossGame& game);
    void SetCanvasShown(bool shown) const;

    // Held here, not in the routine: dropped with the banner, which stops and joins them.
    std::unique_ptr<BackgroundJob<Download>> _listJob;
    std::unique_ptr<BackgroundJob<PictureDownload>> _pictureJob;
};

}  // namespace farm
