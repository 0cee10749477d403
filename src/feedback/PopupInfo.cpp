/*
 * Puts a line of text in the label, fades it through its alpha and hides the label's object at the
 * end. Both ways of showing activate the object, stop earlier routines and start their own.
 */
#include "feedback/PopupInfo.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace farm {

// Without a label the component's own object is shown and hidden instead.
SceneObject* PopupInfo::LabelObject() const {
    Text* text = label.Get();
    return text ? text->sceneObject() : sceneObject();
}

void PopupInfo::SetAlpha(float alpha) {
    if (Text* text = label.Get()) text->color = {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
}

void PopupInfo::Show(std::string text) {
    SceneObject* object = LabelObject();
    if (object->activeSelf()) return;  // a message stands: this one is lost
    object->SetActive(true);
    // A routine left over from an earlier message would fade or hide the new one.
    StopAllRoutines();
    if (Text* t = label.Get()) t->text = std::move(text);
    StartRoutine(cr_Show(), "cr_Show");
}

void PopupInfo::ShowTimeIndependent(std::string text) {
    LabelObject()->SetActive(true);
    if (Text* t = label.Get()) t->text = text;
    StopAllRoutines();
    if (Text* t = label.Get()) t->text = std::move(text);
    StartRoutine(cr_ShowTimeIndependent(), "cr_ShowTimeIndependent");
}

Routine PopupInfo::cr_Show() {
    SetAlpha(1);
    // Counted down only after the wait below. With the default times the text is opaque for 2
    // seconds of waiting and 1 more of countdown, then fades during the last second.
    float t = show_time;
    co_await Wait::Seconds(show_time);
    while (t > 0) {
        t -= Time::deltaTime();
        SetAlpha(t / flash_time);
        if (t > 0) co_await Wait::NextFrame();
    }
    LabelObject()->SetActive(false);  // ends this routine too when the label carries it
}

Routine PopupInfo::cr_ShowTimeIndependent() {
    SetAlpha(1);
    // There is no wait of show_time here, so by default the message lasts 2 real seconds, the
    // second of them fading.
    float t = show_time;
    co_await Wait::NextFrame();
    while (t > 0) {
        t -= Time::unscaledDeltaTime();
        SetAlpha(t / flash_time);
        if (t > 0) co_await Wait::NextFrame();
    }
    LabelObject()->SetActive(false);
}

}  // namespace farm
