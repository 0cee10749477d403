/*
 * Opens the store's search for the publisher's games, the store page of this game, or a fixed
 * link. Awake reads the application identifier into bundle, which both URLButton actions rely on;
 * FreeGamesBtn settles companyName before FreeGamesUrl reads it.
 */
#include "services/URLButton.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "platform/net/UrlOpener.h"
#include "services/LinkSettings.h"

namespace farm {

void URLButton::Awake() {
    bundle = Application::identifier();
}

// Splits at each plus so that the plus signs stay literal while the words are escaped: "a+b c"
// gives "pub:a+b%20c". For the last word the length passed is huge, and substr cuts it to the end.
// An empty name gives just "pub:".
std::string URLButton::FreeGamesUrl() const {
    std::string query = "pub:";
    size_t start = 0;
    while (true) {
        const size_t plus = companyName.find('+', start);
        query += PercentEscape(std::string_view(companyName).substr(start, plus - start));
        if (plus == std::string::npos) break;
        query += '+';
        start = plus + 1;
    }
    return LinkSettings::FromConfig().storeSearch + query;
}

void URLButton::FreeGamesBtn() {
    const LinkSettings links = LinkSettings::FromConfig();
    // A prefix missing from the table leaves the name as it was.
    if (const auto it = links.accountNames.find(bundle.substr(0, 15)); it != links.accountNames.end())
        companyName = it->second;
    if (Application::isDebugBuild()) Log::Info("URLButton: " + companyName);
    UrlOpener::Open(FreeGamesUrl());
}

void URLButton::RateUs() {
    if (Application::isDebugBuild()) Log::Info("URLButton: " + bundle);
    UrlOpener::Open(LinkSettings::FromConfig().StorePageOf(bundle));
}

void OpenUrl::OpenLink() {
    UrlOpener::Open(link);
}

}  // namespace farm
