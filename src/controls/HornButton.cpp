/*
 * Pointer events only set a flag; Update combines it with the shortcut key each frame and starts
 * or stops the audio source to match.
 */
#include "controls/HornButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/PointerReach.h"

namespace farm {

void HornButton::OnEnable() {
    playSound = false;
    hornSound = GetComponent<AudioSource>();
    _key = GetComponent<KeyShortcut>();
}

void HornButton::OnDisable() {
    playSound = false;
    if (AudioSource* horn = hornSound.Get(); horn && horn->isPlaying()) horn->Stop();
}

void HornButton::OnPointerDown(const PointerEventData&) {
    playSound = true;
}
void HornButton::OnPointerUp(const PointerEventData&) {
    playSound = false;
}

bool HornButton::KeyHeld() const {
    const KeyShortcut* key = _key.Get();
    if (!key || !Input::anyKey()) return false;
    if (const InputSystem* input = InputSystem::Current(); input && input->keyboardTaken()) return false;
    // A shortcut with a named action is read through that action, otherwise by its plain key. The
    // reach check then applies to the key the limits a press on the button would meet.
    const bool held = key->action.empty() ? Input::GetKey(key->key) : Input::GetAction(key->action);
    return held && IsWithinReach(GetComponent<Button>());
}

void HornButton::Update() {
    AudioSource* horn = hornSound.Get();
    if (!horn) return;
    const bool sounding = horn->isPlaying();
    if (!playSound && !KeyHeld()) {
        if (sounding) horn->Stop();
    } else if (!sounding) {
        // Started only when silent, so holding does not restart the sound each frame, while a clip
        // that runs out begins again.
        horn->Play();
    }
}

}  // namespace farm
