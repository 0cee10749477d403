#pragma once
// Where the game's outward links lead: the app store's page and search links, the store's web
// page of an app (for sharing), the two share services, and the publisher's tables (privacy
// addresses by bundle prefix, account names by bundle prefix). All of it is configuration: the
// "links" object of config/app.json; a missing key keeps the store scheme's default.

#include <map>
#include <string>

namespace farm {

struct LinkSettings {
    std::string storePage = "market://details?id=";
    std::string storeSearch = "market://search?q=";
    std::string storeWebPage;
    std::string facebookShare;
    std::string vkShare;
    /// Key: the first 10 characters of a bundle identifier.
    std::map<std::string, std::string> privacyAddresses;
    /// Key: the first 15 characters of a bundle identifier; value: the account name as the
    /// store's search expects it (words joined by "+").
    std::map<std::string, std::string> accountNames;

    /// The settings of the loaded configuration; a malformed entry is logged and left out.
    static LinkSettings FromConfig();
    /// The store's page of an app.
    std::string StorePageOf(const std::string& bundle) const;
};

}  // namespace farm
