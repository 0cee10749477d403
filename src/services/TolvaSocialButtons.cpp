/*
 * Builds the privacy and share addresses from the link settings and the application identifier,
 * then hands each to its button. Start does it all in one pass, and a press only opens the address
 * stored with the listener.
 */
#include "services/TolvaSocialButtons.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "platform/net/UrlOpener.h"
#include "platform/ui/Button.h"
#include "services/LinkSettings.h"

namespace farm {

void TolvaSocialButtons::Start() {
    bundle = Application::identifier();
    active = true;
    const LinkSettings links = LinkSettings::FromConfig();
    // The table is keyed by the identifier's first ten characters. Without a match the privacy
    // address stays empty.
    if (const auto it = links.privacyAddresses.find(bundle.substr(0, 10)); it != links.privacyAddresses.end())
        _privacyUrl = it->second;
    else
        Log::Warning(kUnknownAccount);
    // Escaped twice on purpose: the identifier is a value inside the store address, and that whole
    // address is a value inside the share link. A space becomes %20, then %2520.
    const std::string storePage = PercentEscape(links.storeWebPage + PercentEscape(bundle));
    _facebookUrl = links.facebookShare + storePage;
    _vkUrl = links.vkShare + storePage;
    if (!title.empty()) _vkUrl += "&title=" + PercentEscape(title);
    if (!description.empty()) _vkUrl += "&description=" + PercentEscape(description);
    Bind(privacyButton.Get(), _privacyUrl);
    Bind(facebookButton.Get(), _facebookUrl);
    Bind(vkButton.Get(), _vkUrl);
}

// The listener holds its own copy of the address, so the address must be complete before this
// call.
void TolvaSocialButtons::Bind(Button* button, const std::string& url) {
    if (!button) return;
    // Kept while this component lives, also while its page is hidden and shown again.
    button->onClick.AddListener([url] { UrlOpener::Open(url); }, this);
}

}  // namespace farm
