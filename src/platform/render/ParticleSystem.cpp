/*
 * Simulates a pool of particles whose live ones fill the front of a vector, with _count marking
 * where they end. A step first ages and moves the living, then turns elapsed time into new
 * particles while the system is playing. Stopping therefore ends emission but lets existing
 * particles run out. Play, Stop and Emit can be called between steps, and bounds reads the same
 * live range.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace farm {

void ParticleSystem::Awake() {
    // Seeds 0 and 1 give the same sequence.
    _random.seed(randomSeed == 0 ? 1 : randomSeed);
    Reserve();
    if (playOnAwake) Play();
}

// Runs before emitting and simulating, so a changed maxParticles takes effect there. Shrinking
// drops the live particles beyond the new capacity, and a negative limit counts as zero.
void ParticleSystem::Reserve() {
    const size_t capacity = static_cast<size_t>(std::max(0, maxParticles));
    if (_particles.size() != capacity) {
        _particles.resize(capacity);
        _count = std::min(_count, capacity);
    }
}

void ParticleSystem::Play() {
    // Calling this while already playing leaves the current cycle untouched.
    if (_playing) return;
    _playing = true;
    _cycleTime = 0;
    _emitDebt = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _count = 0;
}

void ParticleSystem::Emit(int count) {
    Reserve();
    for (int i = 0; i < count && _count < _particles.size(); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Uniform over the cone's cap: cos(theta) uniform between cos(angle) and 1.
    const float maxAngle = glm::radians(std::clamp(coneAngle, 0.0f, 90.0f));
    // At 25 degrees the cosine is about 0.906, so this lands between 0.906 and 1. Drawing the
    // angle itself evenly would crowd particles around the axis.
    const float cosTheta = 1.0f - unit(_random) * (1.0f - std::cos(maxAngle));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = 2.0f * std::numbers::pi_v<float> * unit(_random);
    const Vector3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};

    Particle& p = _particles[_count++];
    p.age = 0;
    p.lifetime = std::max(1e-3f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    if (simulationSpace == SimulationSpace::World) {
        const Transform* t = transform();
        // The emitter's pose is read once here, so particles in world space don't follow it
        // afterwards.
        p.position = t->position();
        p.velocity = t->rotation() * local * startSpeed;
    } else {
        p.position = Vector3(0);
        p.velocity = local * startSpeed;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    Reserve();
    const Vector3 gravity{0, -9.81f * gravityModifier, 0};
    // Local particles feel gravity in the object's space, so it is turned into that space.
    const Vector3 g = simulationSpace == SimulationSpace::Local && transform()
                          ? glm::inverse(transform()->rotation()) * gravity
                          : gravity;
    for (size_t i = 0; i < _count;) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle now sits at i, so i stays put and that one is aged in this
            // same step.
            p = _particles[--_count];  // order does not matter for billboards
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!_playing) return;
    _cycleTime += dt;
    float emitTime = dt;
    if (!loop && _cycleTime >= duration) {
        // Counts just the part of the step inside the cycle: at 4.9 s of 5, a 0.3 s step emits for
        // 0.1 s.
        emitTime = std::max(0.0f, dt - (_cycleTime - duration));
        _playing = false;
    } else if (loop && duration > 0) {
        _cycleTime = std::fmod(_cycleTime, duration);
    }
    // Fractions carry over between steps: 10 per second at 0.016 s adds 0.16, so the seventh step
    // reaches 1.12 and emits one.
    _emitDebt += std::max(0.0f, emissionRate) * emitTime;
    while (_emitDebt >= 1.0f) {
        // Paid even when the pool is full, so no backlog bursts out once space frees up.
        _emitDebt -= 1.0f;
        if (_count < _particles.size()) EmitOne();
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

Aabb ParticleSystem::bounds() const {
    if (_count == 0) return PointBounds();
    const Matrix4 toWorld =
        simulationSpace == SimulationSpace::World ? Matrix4(1.0f) : transform()->localToWorldMatrix();
    Aabb box{Vector3(toWorld * Vector4(_particles[0].position, 1)), Vector3(0)};
    float largest = 0;
    for (const Particle& p : particles()) {
        box.Encapsulate(Vector3(toWorld * Vector4(p.position, 1)));
        largest = std::max(largest, p.size);
    }
    // The box so far holds particle centres, so half the largest size is added around it.
    box.extents += Vector3(largest * 0.5f);
    return box;
}

}  // namespace farm
