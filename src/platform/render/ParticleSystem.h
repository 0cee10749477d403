#pragma once
// A simple emitter: particles leave the object in a cone around its forward axis, fly with
// gravity and die after their lifetime. The window app draws them as camera-facing quads.
// Simulated in game time in Update, into storage sized once for maxParticles.

#include <cstdint>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

namespace farm {

enum class SimulationSpace { Local = 0, World = 1 };
constexpr auto EnumNames(SimulationSpace) {
    return std::array{std::pair{SimulationSpace::Local, "Local"}, std::pair{SimulationSpace::World, "World"}};
}

struct Particle {
    Vector3 position{0, 0, 0};  // in the system's simulation space
    Vector3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem final : public Renderer {
public:
    static constexpr std::string_view kTypeName = "ParticleSystem";
    ParticleSystem() : Renderer(RendererKind::Particles) {}

    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;       // seconds of one emission cycle
    float emissionRate = 10;  // particles per second
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;  // times 9.81 downwards
    float coneAngle = 25;       // degrees around forward; 0 emits straight ahead
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    uint32_t randomSeed = 1;

    /// Starts (or resumes) emitting from the beginning of a cycle.
    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _count = 0; }
    /// Emitting now (a non-looping system stops at the end of its duration).
    bool isPlaying() const { return _playing; }
    /// Emitting or still holding live particles.
    bool IsAlive() const { return _playing || _count > 0; }
    int particleCount() const { return static_cast<int>(_count); }
    std::span<const Particle> particles() const { return {_particles.data(), _count}; }
    /// Emits `count` particles at once, as far as maxParticles allows.
    void Emit(int count);
    /// Advances the simulation; Update calls it with the frame's game time.
    void Simulate(float dt);

    Aabb bounds() const override;

    void Awake() override;
    void Update() override;

    static void Describe(Fields<ParticleSystem>& f) {
        using P = ParticleSystem;
        DescribeRenderer(f);
        f("playOnAwake", &P::playOnAwake)("loop", &P::loop)("duration", &P::duration);
        f("emissionRate", &P::emissionRate)("startLifetime", &P::startLifetime)("startSpeed", &P::startSpeed);
        f("startSize", &P::startSize)("startColor", &P::startColor)("gravityModifier", &P::gravityModifier);
        f("coneAngle", &P::coneAngle)("maxParticles", &P::maxParticles)("simulationSpace",
                                                                        &P::simulationSpace);
        f("randomSeed", &P::randomSeed);
    }

private:
    void Reserve();
    void EmitOne();

    std::vector<Particle> _particles;  // the first _count are alive
    size_t _count = 0;
    bool _playing = false;
    float _cycleTime = 0;
    float _emitDebt = 0;
    std::minstd_rand _random;
};

}  // namespace farm
