#include "tutorial/TutorialMessages.h"

#include "platform/core/Preferences.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"

namespace farm {

void TutorialMessages::Describe(Fields<TutorialMessages>& f) {
    using T = TutorialMessages;
    f("messages", &T::messages)("tutMessages", &T::tutMessages)("tutBackImage", &T::tutBackImage);
    f("arrowRectTr", &T::arrowRectTr)("tutorialButtonRectTr", &T::tutorialButtonRectTr);
    f("kind", &T::kind)("oncePreference", &T::oncePreference);
    f.Action("NextMessage", &T::NextMessage).Action("NextMessage2", &T::NextMessage2);
}

void TutorialMessages::OnEnable() {
    if (AlreadyCompleted()) {
        sceneObject()->SetActive(false);
        return;
    }
    _text = sceneObject()->GetComponentInChildren<Text>(true);
    _button = GetComponent<Button>();
    if (!tutBackImage.Get()) tutBackImage = GetComponent<Image>();
    if (!tutorialButtonRectTr.Get()) tutorialButtonRectTr = GetComponent<RectTransform>();
    _messageIndex = 0;
    if (RectTransform* arrow = arrowRectTr.Get()) arrow->sceneObject()->SetActive(false);
    if (RectTransform* window = tutorialButtonRectTr.Get()) {
        _initialButtonPos = Vector3(window->anchoredPosition, 0);
        _initialButtonSize = window->sizeDelta;
        _initialAnchorMin = window->anchorMin;
        _initialAnchorMax = window->anchorMax;
    }
    // A window made of rich pages steps through them; stepping through its (empty) plain pages
    // would complete it before the player saw anything.
    const bool rich = !tutMessages.empty();
    rich ? NextMessage2() : NextMessage();
    if (!sceneObject()->activeSelf()) return;  // nothing to show: completed at once
    if (Button* button = _button.Get())
        button->onClick.AddListener(this,
                                    rich ? &TutorialMessages::NextMessage2 : &TutorialMessages::NextMessage);
    // The level's end window is the last word: a tutorial page stood over it. Put away, not
    // completed, the tutorial shows again at the next start.
    if (Session* session = Session::Current()) {
        connections += session->LevelWon.Add([this] { sceneObject()->SetActive(false); }, this);
        connections +=
            session->LevelLost.Add([this](std::string_view) { sceneObject()->SetActive(false); }, this);
    }
}

// A button's listeners stay until taken off: off with the window, so reopening adds one again.
void TutorialMessages::OnDisable() {
    if (Button* button = _button.Get()) {
        button->onClick.RemoveListener(this, &TutorialMessages::NextMessage);
        button->onClick.RemoveListener(this, &TutorialMessages::NextMessage2);
    }
}

// Every page is shown, the click on the last one completes: stepping only to the next-to-last
// page would leave the last text unread.
void TutorialMessages::NextMessage() {
    if (_messageIndex >= int(messages.size())) {
        Complete();
        return;
    }
    ShowText(messages[size_t(_messageIndex)]);
    ++_messageIndex;
}

void TutorialMessages::NextMessage2() {
    if (_messageIndex >= int(tutMessages.size())) {
        Complete();
        return;
    }
    const TutorialMessage& page = tutMessages[size_t(_messageIndex)];
    ShowText(page.message);
    ShowArrow(page);
    PlaceWindow(page);
    if (Image* back = tutBackImage.Get()) back->SetEnabled(page.backgroundImage);
    ++_messageIndex;
}

void TutorialMessages::ShowText(const std::string& message) {
    if (Text* t = _text.Get()) t->text = message;
}

void TutorialMessages::ShowArrow(const TutorialMessage& page) {
    RectTransform* arrow = arrowRectTr.Get();
    if (!arrow) return;
    arrow->sceneObject()->SetActive(page.enableArrow);
    if (!page.enableArrow) return;
    const TutorialElementPosition& at = page.arrowPos;
    arrow->anchorMin = arrow->anchorMax = at.anchor;
    arrow->anchoredPosition = {at.x, at.y};
    arrow->SetRotation(at.rot);
}

void TutorialMessages::PlaceWindow(const TutorialMessage& page) {
    RectTransform* window = tutorialButtonRectTr.Get();
    if (!window) return;
    if (page.customWindowPos) {
        const TutorialWindowPosition& at = page.windowPosition;
        window->anchorMin = window->anchorMax = at.anchor;
        window->anchoredPosition = {at.x, at.y};
        window->sizeDelta = {at.width, at.height};
        window->SetRotation(at.rot);
        return;
    }
    window->anchorMin = _initialAnchorMin;
    window->anchorMax = _initialAnchorMax;
    window->anchoredPosition = {_initialButtonPos.x, _initialButtonPos.y};
    window->sizeDelta = _initialButtonSize;
    window->SetRotation(0);
}

// The common flag is also set a frame after the first game scene starts (whether or not the
// window was read), so only the towing and logging flags and the window's own entry hold it back.
bool TutorialMessages::AlreadyCompleted() const {
    if (!oncePreference.empty() && Preferences::GetInt(oncePreference, 0) != 0) return true;
    if (kind == TutorialKind::Tow) return PlayerData::tutorialCompletedTow != 0;
    if (kind == TutorialKind::Timber) return PlayerData::tutorialCompletedTimber != 0;
    return false;
}

void TutorialMessages::Complete() {
    // The game controller saves the flag; without one (a bare scene) the player state just sets it.
    struct Completion {
        void (GameControls::*game)();
        void (PlayerData::*player)();
    };
    static constexpr std::array<Completion, 3> kCompletions{{
        {&GameControls::TutorialCompleted, &PlayerData::TutorialCompleted},
        {&GameControls::TutorialCompletedTow, &PlayerData::TutorialCompletedTow},
        {&GameControls::TutorialCompletedTimber, &PlayerData::TutorialCompletedTimber},
    }};
    const Completion& completion = kCompletions[size_t(kind)];
    if (GameControls* game = Session::Game())
        (game->*completion.game)();
    else if (PlayerData* pd = PlayerData::instance)
        (pd->*completion.player)();
    if (!oncePreference.empty()) Preferences::SetInt(oncePreference, 1);
    if (RectTransform* arrow = arrowRectTr.Get()) arrow->sceneObject()->SetActive(false);
    sceneObject()->SetActive(false);
}

}  // namespace farm
