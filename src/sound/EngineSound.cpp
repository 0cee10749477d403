/*
 * Turns a vehicle's speed, gear, load, brake and ground into pitch and loudness for two looping
 * sources. Each frame Update derives targets through the static and const helpers, eases the four
 * smoothed values towards them and hands the results to Sound, which alone starts the loops.
 * OnDisable stops both, since no further Update would.
 */
#include "sound/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "session/Session.h"

namespace farm {
namespace {

constexpr float kFollowPerSecond = 6;  // how quickly the sound catches up with the engine
constexpr float kSilent = 0.005f;      // below this loudness a loop stops rather than plays unheard

// Closes part of the gap each call: a 1/60 s frame covers a tenth of it. The cap at 1 makes a long
// frame land on the target instead of overshooting.
float Follow(float now, float target, float seconds) {
    return now + (target - now) * std::min(1.0f, seconds * kFollowPerSecond);
}

}  // namespace

// The conditions are negated as a whole so that a NaN fails too. Update also relies on idlePitch
// being above 0, because it reads a _pitch of 0 as not started yet.
bool EngineSound::CheckSceneData(std::string& field, std::string& reason) const {
    if (!(idlePitch > 0 && topPitch >= idlePitch)) {
        field = "topPitch";
        reason =
            "the pitch runs from idlePitch (above 0) up to topPitch, so topPitch must be at least idlePitch";
        return false;
    }
    if (!(idleVolume >= 0 && fullVolume >= idleVolume && fullVolume <= 1)) {
        field = "fullVolume";
        reason = "the loudness runs from idleVolume (0 or more) up to fullVolume (at most 1)";
        return false;
    }
    return true;
}

// With a top speed of 40 and 4 gears, each gear spans 10: at 30 the share is 0.85 at the end of
// third but 0.45 at the start of fourth, which is the dip heard at a shift.
float EngineSound::EngineSpeedShare(const VehicleController& engine) {
    const float kmh = std::abs(engine.speed());
    const float top = engine.reverse ? engine.maxReverseSpeed : engine.maxSpeed;
    if (top <= 0) return 0;
    const float road = std::clamp(kmh / top, 0.0f, 1.0f);
    const int gears = engine.reverse ? 1 : std::max(1, engine.gearCount);
    const float perGear = top / float(gears);
    const float inGear = std::clamp((kmh - float(engine.currentGear - 1) * perGear) / perGear, 0.0f, 1.0f);
    return 0.6f * road + 0.4f * inGear;
}

float EngineSound::PitchFor(float speedShare, float load) const {
    return idlePitch + (topPitch - idlePitch) * std::clamp(0.85f * speedShare + 0.15f * load, 0.0f, 1.0f);
}

float EngineSound::VolumeFor(float speedShare, float load) const {
    return idleVolume + (fullVolume - idleVolume) * std::clamp(0.6f * load + 0.4f * speedShare, 0.0f, 1.0f);
}

// With skidFromKmh at 8, a speed of 18 and a brake of 0.8 give 0.5 * 0.8 = 0.4; speed adds nothing
// more from 28 up.
float EngineSound::SkidVolumeFor(float kmh, float brake) const {
    const float over = (std::abs(kmh) - skidFromKmh) / 20.0f;
    return brake < 0.5f ? 0.0f : std::clamp(over, 0.0f, 1.0f) * brake;
}

float EngineSound::MudVolumeFor(float kmh) {
    return std::clamp(std::abs(kmh) / 30.0f, 0.0f, 0.6f);
}

// Play is called only when no clip is playing, so a running loop isn't restarted every frame.
// Switching off stops at once, without waiting for the fade.
void EngineSound::Sound(AudioSource* source, bool on, float pitch, float volume) {
    if (!source) return;
    source->pitch = pitch;
    source->volume = volume;
    const bool playing = source->playingClip() != nullptr;
    if (on && volume > kSilent && !playing) {
        source->loop = true;
        source->Play();
    } else if ((!on || volume <= kSilent) && playing) {
        source->Stop();
    }
}

void EngineSound::Update() {
    if (!_engine) _engine = GetComponent<VehicleController>();
    const VehicleController* engine = _engine.Get();
    // Real time: the loops go on catching up in a slowed game, and fall silent in a stopped one.
    const float seconds = Time::unscaledDeltaTime();
    const bool heard = engine && engine->controlEnabled && Time::timeScale() > 0;
    const bool running = heard && (engine->IsEngineRunning() || engine->isEngineStarting());
    const float share = running ? EngineSpeedShare(*engine) : 0;
    const float load = running ? engine->engineLoad() : 0;
    _pitch = Follow(_pitch > 0 ? _pitch : idlePitch, PitchFor(share, load), seconds);
    _volume = Follow(_volume, running ? VolumeFor(share, load) : 0, seconds);
    _skid = Follow(_skid, heard ? SkidVolumeFor(engine->speed(), engine->brakePedal()) : 0, seconds * 2);
    const Session* session = Session::Current();
    const bool churning = heard && session && session->inDirt;
    _mud = Follow(_mud, churning ? MudVolumeFor(engine->speed()) : 0, seconds * 2);
    Sound(engineSource.Get(), running, _pitch, _volume);
    // One loop for both: a screech takes over from the mud's low churn.
    if (_skid >= _mud)
        Sound(tyreSource.Get(), heard, 0.8f + 0.4f * _skid, _skid);
    else
        Sound(tyreSource.Get(), heard, 0.45f + 0.3f * _mud, _mud);
}

// Zeroed levels make a re-enabled component fade in from silence.
void EngineSound::OnDisable() {
    if (AudioSource* s = engineSource.Get()) s->Stop();
    if (AudioSource* s = tyreSource.Get()) s->Stop();
    _volume = _skid = _mud = 0;
}

}  // namespace farm
