#pragma once
// One rich page of a tutorial window: its text, whether the window's background shows, an arrow
// pointing at a screen element, and where the window stands for this page.

#include <string>

#include "platform/core/Fields.h"

namespace farm {

/// A place on the screen: anchored position (canvas units from `anchor`), turned by `rot`
/// degrees about the screen normal. `anchor` is the fraction of the screen the position is
/// measured from, so an arrow at a corner's button stays on it at any aspect ratio.
struct TutorialElementPosition {
    float x = 0;
    float y = 0;
    float rot = 0;
    Vector2 anchor{0.5f, 0.5f};

    static void Describe(Fields<TutorialElementPosition>& f) {
        f("x", &TutorialElementPosition::x)("y", &TutorialElementPosition::y)("rot",
                                                                              &TutorialElementPosition::rot);
        f("anchor", &TutorialElementPosition::anchor);
    }
};

/// A place and a size for the window (an element's place with a size).
struct TutorialWindowPosition {
    float x = 0;
    float y = 0;
    float rot = 0;
    Vector2 anchor{0.5f, 0.5f};
    float width = 400;
    float height = 200;

    static void Describe(Fields<TutorialWindowPosition>& f) {
        f("x", &TutorialWindowPosition::x)("y", &TutorialWindowPosition::y)("rot",
                                                                            &TutorialWindowPosition::rot);
        f("anchor", &TutorialWindowPosition::anchor);
        f("width", &TutorialWindowPosition::width)("height", &TutorialWindowPosition::height);
    }
};

struct TutorialMessage {
    std::string message;
    bool backgroundImage = true;
    bool enableArrow = false;
    TutorialElementPosition arrowPos;
    bool customWindowPos = false;
    TutorialWindowPosition windowPosition;

    static void Describe(Fields<TutorialMessage>& f) {
        f("message", &TutorialMessage::message)("backgroundImage", &TutorialMessage::backgroundImage);
        f("enableArrow", &TutorialMessage::enableArrow)("arrowPos", &TutorialMessage::arrowPos);
        f("customWindowPos", &TutorialMessage::customWindowPos)("windowPosition",
                                                                &TutorialMessage::windowPosition);
    }
};

}  // namespace farm
