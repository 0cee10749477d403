#pragma once
// The more-games and rate-us buttons: the store's search for the publisher's games, and the
// store's page of this game.

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class URLButton : public Component {
public:
    static constexpr std::string_view kTypeName = "URLButton";

    std::string bundle;
    std::string companyName;

    static void Describe(Fields<URLButton>& f) {
        f.Action("FreeGamesBtn", &URLButton::FreeGamesBtn).Action("RateUs", &URLButton::RateUs);
    }

    void Awake() override;
    void FreeGamesBtn();
    void RateUs();
    /// The store's search for "pub:" and the account name, each of its "+"-joined words escaped.
    std::string FreeGamesUrl() const;
};

/// A plain link button.
class OpenUrl : public Component {
public:
    static constexpr std::string_view kTypeName = "OpenUrl";

    std::string link;

    static void Describe(Fields<OpenUrl>& f) {
        f("link", &OpenUrl::link).Action("OpenLink", &OpenUrl::OpenLink);
    }

    void OpenLink();
};

}  // namespace farm
