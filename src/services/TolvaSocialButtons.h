#pragma once
// The share buttons (two share services) and the privacy-policy button. Each address is built
// once, on the first frame; every value put into a link is percent-escaped.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace farm {

class Button;

class TolvaSocialButtons : public Component {
public:
    static constexpr std::string_view kTypeName = "TolvaSocialButtons";
    static constexpr std::string_view kUnknownAccount = "Tolva.Utilites.TolvaSocialButtons: Unknown account";

    std::string ios_identifier;
    std::string title;
    std::string description;
    Ref<Button> facebookButton;
    Ref<Button> vkButton;
    Ref<Button> privacyButton;
    bool active = true;
    std::string bundle;

    static void Describe(Fields<TolvaSocialButtons>& f) {
        using T = TolvaSocialButtons;
        f("ios_identifier", &T::ios_identifier)("title", &T::title)("description", &T::description);
        f("facebookButton", &T::facebookButton)("vkButton", &T::vkButton)("privacyButton", &T::privacyButton);
    }

    void Start() override;

    const std::string& privacyUrl() const { return _privacyUrl; }
    const std::string& facebookUrl() const { return _facebookUrl; }
    const std::string& vkUrl() const { return _vkUrl; }

private:
    void Bind(Button* button, const std::string& url);

    std::string _privacyUrl, _facebookUrl, _vkUrl;
};

}  // namespace farm
