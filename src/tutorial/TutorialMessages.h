#pragma once
// A tutorial window: pages of text stepped through with the window's own button. Every page is
// shown; the click on the last completes the window's tutorial (the common one, or the towing or
// logging one) and hides the window. A towing or logging window already completed stays hidden.
//
// Plain pages (`messages`) only change the text. Rich pages (`tutMessages`) also point an arrow
// at a screen element, may move and size the window, and switch its background; a window with
// rich pages steps through those instead of the plain ones.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "tutorial/TutorialMessage.h"

namespace farm {

class Text;
class Button;
class Image;
class RectTransform;

enum class TutorialKind { Common = 0, Tow = 1, Timber = 2 };
constexpr auto EnumNames(TutorialKind) {
    return std::array{std::pair{TutorialKind::Common, "Common"}, std::pair{TutorialKind::Tow, "Tow"},
                      std::pair{TutorialKind::Timber, "Timber"}};
}

class TutorialMessages : public Component {
public:
    static constexpr std::string_view kTypeName = "TutorialMessages";

    std::vector<std::string> messages;
    std::vector<TutorialMessage> tutMessages;
    Ref<Image> tutBackImage;
    Ref<RectTransform> arrowRectTr;
    Ref<RectTransform> tutorialButtonRectTr;
    /// Which tutorial the last click completes.
    TutorialKind kind = TutorialKind::Common;
    /// When set, a preference entry that the completion sets to 1; the window hides itself at
    /// once while it is 1 (a tutorial shown only the first time, such as the free ride's).
    std::string oncePreference;

    static void Describe(Fields<TutorialMessages>& f);

    void NextMessage();
    void NextMessage2();
    int messageIndex() const { return _messageIndex; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowText(const std::string& message);
    void ShowArrow(const TutorialMessage& page);
    void PlaceWindow(const TutorialMessage& page);
    void Complete();
    bool AlreadyCompleted() const;

    Ref<Text> _text;
    Ref<Button> _button;
    int _messageIndex = 0;
    Vector3 _initialButtonPos{0, 0, 0};
    Vector2 _initialButtonSize{0, 0};
    Vector2 _initialAnchorMin{0.5f, 0.5f};
    Vector2 _initialAnchorMax{0.5f, 0.5f};
};

}  // namespace farm
