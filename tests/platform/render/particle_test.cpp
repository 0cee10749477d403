/*
 * Steps a particle system through simulated time and checks how many particles are alive after
 * each stretch. A helper builds an object with known settings, and the tests then play or stop it,
 * move the engine forward and compare the count with rate times elapsed time. The expected counts
 * rest on the helper's settings, so a change to one of them means reworking the numbers in the
 * tests.
 */
#include "RenderFixture.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace farm::test {
namespace {

class ParticleTest : public RenderTest {
protected:
    ParticleSystem* MakeSystem(bool playOnAwake) {
        SceneObject* o = SceneObject::CreateDetached("Grain").release();
        auto* ps = static_cast<ParticleSystem*>(o->AddComponentDetached(TypeOf<ParticleSystem>()));
        ps->playOnAwake = playOnAwake;
        ps->emissionRate = 20;
        ps->startLifetime = 1;
        ps->startSpeed = 2;
        ps->maxParticles = 50;
        // The settings are written while the object is still detached, so playOnAwake has its
        // value before the object joins the scene. Ownership passes to the scene here, and the
        // returned pointer is only borrowed.
        engine.activeScene().AddRoot(std::unique_ptr<SceneObject>(o));
        return ps;
    }
};

TEST_F(ParticleTest, PlayEmitsAtTheRateAndStopLetsParticlesDieOut) {
    ParticleSystem* ps = MakeSystem(false);
    engine.StepSeconds(0.5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    engine.StepSeconds(0.5);
    EXPECT_NEAR(ps->particleCount(), 10, 1) << "20 per second for half a second";
    engine.StepSeconds(1.0);
    EXPECT_NEAR(ps->particleCount(), 20, 1) << "a lifetime of 1 s keeps a steady 20";

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive()) << "stopping lets the live particles finish";
    engine.StepSeconds(0.5);
    EXPECT_GT(ps->particleCount(), 0);
    // This makes 1.1 s since Stop, longer than the 1 s lifetime, so even a particle born just
    // before Stop has expired.
    engine.StepSeconds(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, GameTimeDrivesTheSimulationAndTheCapHolds) {
    ParticleSystem* ps = MakeSystem(true);
    EXPECT_TRUE(ps->isPlaying()) << "playOnAwake";
    Time::SetTimeScale(0);
    engine.StepSeconds(1.0);
    EXPECT_EQ(ps->particleCount(), 0) << "paused game, no particles";
    Time::SetTimeScale(1);
    ps->startLifetime = 10;
    // At 20 per second, 4 s would give 80 particles, and the 10 s lifetime lets none expire, so a
    // count of 50 can come only from the cap.
    engine.StepSeconds(4.0);
    EXPECT_EQ(ps->particleCount(), 50) << "maxParticles caps the emission";
    for (const Particle& p : ps->particles()) EXPECT_GT(p.position.z, 0.0f) << "emitted along forward";
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ANonLoopingSystemStopsAfterItsDuration) {
    ParticleSystem* ps = MakeSystem(false);
    ps->loop = false;
    ps->duration = 0.5f;
    ps->Play();
    engine.StepSeconds(1.0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_NEAR(ps->particleCount(), 10, 1) << "only the half second of its duration emitted";
}

}  // namespace
}  // namespace farm::test
