/*
 * Fetches and shows a promotion banner in one coroutine: wait, download the list, choose a game,
 * download its picture, show it. Each download runs in a background job owned by the component,
 * and the coroutine resumes once the job is done, so choosing a game and changing the scene stay
 * out of the worker. A step that yields nothing ends the routine without enabling the canvas.
 * Showing the picture also sets the address that the banner button opens. A process-wide flag
 * carries the once-only rule from one banner to the next.
 */
#include "services/CrossPromoBanner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/RandomSource.h"
#include "platform/core/SceneObject.h"
#include "platform/net/BackgroundJob.h"
#include "platform/net/HttpGet.h"
#include "platform/net/Url.h"
#include "platform/net/UrlOpener.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace farm {
namespace {

// Evaluated for its side effect: it registers the callback that clears the once-only flag, and the
// constant itself is not read.
[[maybe_unused]] const bool kCrossPromoResetRegistered =
    ProcessState::Register([] { CrossPromoData::isCrossShowed = false; });

// Clamped to between 50 ms and 10 minutes before the conversion, so 5 gives 5000, and a zero or
// negative setting gives 50.
long Milliseconds(float seconds) {
    return long(std::clamp(seconds, 0.05f, 600.0f) * 1000.0f);
}

std::string Replaced(std::string text, std::string_view placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // is not expanded again and cannot keep the loop going.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

void CrossPromoBanner::Describe(Fields<CrossPromoBanner>& f) {
    using B = CrossPromoBanner;
    f("showOnStart", &B::showOnStart)("onceShow", &B::onceShow)("delay", &B::delay);
    f("removeThisApp", &B::removeThisApp)("bannerServerURL", &B::bannerServerURL)("uiBannerImg",
                                                                                  &B::uiBannerImg);
    f("connectTimeoutSeconds", &B::connectTimeoutSeconds)("listTimeoutSeconds", &B::listTimeoutSeconds);
    f("pictureTimeoutSeconds", &B::pictureTimeoutSeconds);
    f.Action("Show", &B::Show).Action("BtnBanner", &B::BtnBanner).Action("Close", &B::Close);
}

void CrossPromoBanner::Start() {
    bool allowed = true;
    // The flag is set when a onceShow banner starts, before any download, so a failed download
    // still uses up the run's one chance. Banners without onceShow are allowed whatever the flag
    // says.
    if (CrossPromoData::isCrossShowed)
        allowed = !onceShow;
    else if (onceShow)
        CrossPromoData::isCrossShowed = true;
    if (showOnStart && allowed)
        Show();
    else
        delay = -1;
}

void CrossPromoBanner::Show() {
    if (IsRoutineRunning("BannerRoutine")) return;  // one banner on its way is enough
    StartRoutine(BannerRoutine(), "BannerRoutine");
}

std::string CrossPromoBanner::GetCompanyName() {
    const std::string& bundle = Application::identifier();
    const size_t first = bundle.find('.');
    if (first == std::string::npos) return {};
    const size_t second = bundle.find('.', first + 1);
    // For "com.studio.game" the dots are at 3 and 10, so 6 characters from index 4 give "studio";
    // with a single dot the rest of the text is taken.
    return bundle.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string CrossPromoBanner::ListUrl() const {
    std::string format = bannerServerURL;
    if (format.empty()) {
        const Json& config = Application::config();
        // Each level is checked before it is indexed, because operator[] on a const Json must not
        // be given a missing key.
        if (config.is_object() && config.contains("crossPromo") && config["crossPromo"].is_object()) {
            const Json& promo = config["crossPromo"];
            if (promo.contains("bannerServerURL") && promo["bannerServerURL"].is_string())
                format = promo["bannerServerURL"].get<std::string>();
        }
    }
    if (format.empty()) return {};
    return Replaced(Replaced(format, "{0}", PercentEscape(GetCompanyName())), "{1}", kPlatform);
}

Canvas* CrossPromoBanner::CanvasBanner() const {
    return sceneObject()->GetComponentInParent<Canvas>();
}

void CrossPromoBanner::SetCanvasShown(bool shown) const {
    if (Canvas* canvas = CanvasBanner()) canvas->SetEnabled(shown);
}

DownloadLimits CrossPromoBanner::Limits(size_t maxBytes, float totalSeconds) const {
    DownloadLimits limits;
    limits.maxBytes = maxBytes;
    limits.connectTimeoutMs = Milliseconds(connectTimeoutSeconds);
    limits.totalTimeoutMs = Milliseconds(totalSeconds);
    return limits;
}

WaitRequest CrossPromoBanner::DownloadList(const std::string& url) {
    PrepareDownloads();
    // The worker gets its own copies of the address and limits, so it reads nothing from the
    // component while the game runs on.
    _listJob = std::make_unique<BackgroundJob<Download>>(
        [url, limits = Limits(kMaxListBytes, listTimeoutSeconds)](const std::atomic<bool>& cancelled) {
            return HttpGet(url, limits, &cancelled);
        });
    // The wait holds a raw pointer to the job, so _listJob must stay in place until the wait is
    // over.
    return Wait::Until([job = _listJob.get()] { return job->done(); });
}

bool CrossPromoBanner::ChooseGame(const Download& list, CrossGame& chosen) {
    if (!list.ok) Log::Debug("CrossPromoBanner: " + list.error);
    if (list.body.empty()) return false;
    CrossGameList parsed = ParseCrossGames(list.body);
    if (parsed.skippedLines > 0)
        Log::Warning("CrossPromoBanner: " + std::to_string(parsed.skippedLines) +
                     " line(s) of the list have fewer than two fields; left out");
    tempBase = std::move(parsed.games);
    if (removeThisApp) {
        const std::string self = Lower(Application::identifier());
        const auto it = std::find_if(tempBase.begin(), tempBase.end(),
                                     [&](const CrossGame& g) { return g.bundle == self; });
        if (it != tempBase.end()) tempBase.erase(it);
    }
    // Tested after the removal, which may have emptied the list: the upper bound below is
    // inclusive, and size() - 1 would then wrap to a huge number.
    if (tempBase.empty()) return false;
    std::uniform_int_distribution<size_t> pick(0, tempBase.size() - 1);
    chosen = tempBase[pick(RandomSource::Current())];
    return true;
}

WaitRequest CrossPromoBanner::DownloadPictureOf(const CrossGame& game) {
    _pictureJob = std::make_unique<BackgroundJob<PictureDownload>>(
        [url = game.img, limits = Limits(kMaxPictureBytes, pictureTimeoutSeconds)](
            const std::atomic<bool>& cancelled) { return DownloadPicture(url, limits, cancelled); });
    return Wait::Until([job = _pictureJob.get()] { return job->done(); });
}

// Runs on the worker and is static, so it has no banner to touch; picture and error both go back
// in the result.
PictureDownload CrossPromoBanner::DownloadPicture(const std::string& url, const DownloadLimits& limits,
                                                  const std::atomic<bool>& cancelled) {
    PictureDownload result;
    const Download bytes = HttpGet(url, limits, &cancelled);
    if (!bytes.ok) {
        result.error = bytes.error;
        return result;
    }
    auto texture = Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
    texture->name = kTextureName;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.body.data());
    // The texture reaches the result only when decoding succeeds, so a null texture is the sign of
    // failure.
    if (texture->LoadImage(std::span(data, bytes.body.size()), &result.error, kMaxPictureSide))
        result.texture = std::move(texture);
    else
        result.error = "'" + url + "': " + result.error;
    return result;
}

void CrossPromoBanner::ShowPicture(const PictureDownload& picture, const CrossGame& game) {
    // A banner without its picture would be an empty screen with a store link: show nothing.
    if (!picture.texture) {
        Log::Debug("CrossPromoBanner: " + picture.error);
        return;
    }
    // The texture is registered under its name first, because the sprite below refers to it by
    // that name.
    if (RenderAssets* assets = RenderAssets::Current()) assets->AddTexture(kTextureName, picture.texture);
    if (Image* image = uiBannerImg.Get()) image->sprite = Sprite::FromTexture(kTextureName);
    SetCanvasShown(true);
    bannerAppURL = game.GetUrl();
}

Routine CrossPromoBanner::BannerRoutine() {
    // A zero or negative delay, including the -1 that Start() sets when it does not show, becomes
    // 0.15 s.
    co_await Wait::Seconds(delay > 0 ? delay : 0.15f);
    const std::string listUrl = ListUrl();
    if (listUrl.empty()) co_return;  // no promotion server configured: nothing is downloaded
    co_await DownloadList(listUrl);
    CrossGame chosen;
    const bool any = ChooseGame(_listJob->result(), chosen);
    // The choice has been copied into chosen, so the job and its list can go before the picture is
    // fetched.
    _listJob.reset();
    if (!any) co_return;
    co_await DownloadPictureOf(chosen);
    ShowPicture(_pictureJob->result(), chosen);
    _pictureJob.reset();
}

void CrossPromoBanner::BtnBanner() {
    UrlOpener::Open(bannerAppURL);  // logs "OPEN " and the address
    SetCanvasShown(false);
}

void CrossPromoBanner::Close() {
    SetCanvasShown(false);
}

}  // namespace farm
