/*
 * Fills the link settings from the configuration's "links" object, starting from the struct's
 * defaults and overwriting only what is present and well formed. Two helpers do the reading, one
 * for single strings and one for string tables; a wrong type is logged and skipped, so one bad
 * entry does not stop the others. The settings are read anew on each call, not cached.
 */
#include "services/LinkSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"

namespace farm {
namespace {

void ReadString(const Json& links, const char* key, std::string& into) {
    const auto it = links.find(key);
    // A missing key is normal and passes without a log line; the value already in into stays.
    if (it == links.end()) return;
    if (it->is_string())
        into = it->get<std::string>();
    else
        Log::Warning(std::string("config: links.") + key + " is not a string; ignored");
}

void ReadTable(const Json& links, const char* key, std::map<std::string, std::string>& into) {
    const auto it = links.find(key);
    if (it == links.end()) return;
    if (!it->is_object()) {
        Log::Warning(std::string("config: links.") + key + " is not an object; ignored");
        return;
    }
    for (const auto& [prefix, value] : it->items()) {
        if (value.is_string())
            into[prefix] = value.get<std::string>();
        else
            Log::Warning(std::string("config: links.") + key + "." + prefix + " is not a string; ignored");
    }
}

}  // namespace

LinkSettings LinkSettings::FromConfig() {
    LinkSettings settings;
    const Json& config = Application::config();
    const auto links = config.is_object() ? config.find("links") : config.end();
    // A configuration without links is not an error: the defaults are returned without a warning.
    if (!config.is_object() || links == config.end()) return settings;
    if (!links->is_object()) {
        Log::Warning("config: links is not an object; ignored");
        return settings;
    }
    ReadString(*links, "storePage", settings.storePage);
    ReadString(*links, "storeSearch", settings.storeSearch);
    ReadString(*links, "storeWebPage", settings.storeWebPage);
    ReadString(*links, "facebookShare", settings.facebookShare);
    ReadString(*links, "vkShare", settings.vkShare);
    ReadTable(*links, "privacyAddresses", settings.privacyAddresses);
    ReadTable(*links, "accountNames", settings.accountNames);
    return settings;
}

std::string LinkSettings::StorePageOf(const std::string& bundle) const {
    // The bundle is simply appended, so storePage must end where it belongs, as the default does
    // with "id=".
    return storePage + PercentEscape(bundle);
}

}  // namespace farm
