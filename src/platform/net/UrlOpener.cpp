/*
 * Checks a link, logs it and passes it to the one process-wide handler that SetHandler replaces.
 */
#include "platform/net/UrlOpener.h"

#include "platform/core/Log.h"
#include "platform/net/Url.h"

namespace farm {
namespace {

// Constructed on first use, so a handler can be set even during static initialisation.
UrlOpener::Handler& InstalledHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

}  // namespace

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Link not opened: '" + std::string(url) + "' is not an http, https or store link");
        return false;
    }
    const std::string link(url);
    // Logged before the handler runs, so a link it fails to open is in the log too.
    Log::Info("OPEN " + link);
    const Handler& handler = InstalledHandler();
    if (!handler) return true;
    if (handler(link)) return true;
    Log::Warning("Link not opened: the desktop could not open '" + link + "'");
    return false;
}

void UrlOpener::SetHandler(Handler handler) {
    InstalledHandler() = std::move(handler);
}

}  // namespace farm
