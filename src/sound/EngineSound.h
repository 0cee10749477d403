#pragma once
// The sound of a vehicle's engine and tyres. The engine loop's pitch follows the engine's speed
// (the road speed through the gears: it rises with speed, dips a little at each shift) and its
// loudness the load (how much of the engine's pull the throttle asks for); the tyre loop
// screeches while the brakes are hard on at speed and churns low through mud and snow. Only the
// vehicle under the player's control sounds, and it falls silent while the game stands still (a
// window over it).

#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/VehicleController.h"

namespace farm {

class EngineSound final : public Component {
public:
    static constexpr std::string_view kTypeName = "EngineSound";

    Ref<AudioSource> engineSource;  // the engine's loop
    Ref<AudioSource> tyreSource;    // the tyres' screech loop, optional
    float idlePitch = 0.7f;         // playback speed at idle
    float topPitch = 1.8f;          // at the top speed, full load
    float idleVolume = 0.3f;
    float fullVolume = 0.85f;
    float skidFromKmh = 8;  // a hard brake below this speed makes no screech
    static void Describe(Fields<EngineSound>& f) {
        f("engineSource", &EngineSound::engineSource)("tyreSource", &EngineSound::tyreSource);
        f("idlePitch", &EngineSound::idlePitch)("topPitch", &EngineSound::topPitch);
        f("idleVolume", &EngineSound::idleVolume)("fullVolume", &EngineSound::fullVolume);
        f("skidFromKmh", &EngineSound::skidFromKmh);
    }
    bool CheckSceneData(std::string& field, std::string& reason) const;

    /// 0 at idle, 1 at the top speed: three parts the road speed, two the speed within the gear.
    static float EngineSpeedShare(const VehicleController& engine);
    /// What the engine loop plays at for an engine speed share and a load (both 0..1).
    float PitchFor(float speedShare, float load) const;
    float VolumeFor(float speedShare, float load) const;
    /// 0..1: how loud the tyres screech at this speed and brake pedal (both sides of the sign).
    float SkidVolumeFor(float kmh, float brake) const;
    /// 0..1: how loud the tyres churn through mud or snow at this speed.
    static float MudVolumeFor(float kmh);

    void Update() override;
    void OnDisable() override;

private:
    void Sound(AudioSource* source, bool on, float pitch, float volume);
    Ref<VehicleController> _engine;
    float _pitch = 0, _volume = 0, _skid = 0, _mud = 0;  // smoothed towards what the engine asks
};

}  // namespace farm
