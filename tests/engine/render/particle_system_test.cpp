/*
 * Runs particle systems frame by frame and checks emission, the end of a one-shot, the two ways to
 * stop, the reach into child systems and the colour over a lifetime. Two states need telling
 * apart: IsPlaying follows the playback, while IsAlive stays true as long as particles remain. The
 * timings rest on the fixture's frames of 1/60 s.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/render/particle_system_renderer.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::EngineFixture {
protected:
    ParticleSystem* Make(const std::string& name, bool play_on_awake = false, Transform* parent = nullptr) {
        GameObject* go = MakeObject(name);
        if (parent) go->GetTransform()->SetParent(parent, false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(play_on_awake);
        // The flag is set only after AddComponent has returned, so the helper starts the system
        // itself.
        if (play_on_awake) ps->Play(false);
        return ps;
    }
};

TEST_F(ParticleSystemTest, AddsItsRendererAndPlaysOnAwake) {
    ParticleSystem* ps = Make("steam", true);
    ASSERT_NE(nullptr, ps->GetRenderer());
    EXPECT_TRUE(ps->IsPlaying());
    // 60 particles a second over 30 frames, or 0.5 s, make 30; the tolerance of 1 allows for
    // rounding at the ends.
    ps->SetRateOverTime(60);
    Frames(30);
    EXPECT_NEAR(30, ps->ParticleCount(), 1);
    EXPECT_NEAR(0.5f, ps->Time(), 1e-3f);
}

TEST_F(ParticleSystemTest, AOneShotStopsEmittingAfterItsDurationAndEndsWithItsLastParticle) {
    ParticleSystem* ps = Make("boo");
    ps->SetLoop(false);
    ps->SetDuration(0.5f);
    ps->SetStartLifetime(0.5f);
    ps->Play();
    // Frame 31 lies just past the 0.5 s duration. Particles born right before that live another
    // 0.5 s, so they are gone by frame 62.
    Frames(31);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());  // particles still out
    EXPECT_TRUE(ps->IsAlive());
    Frames(31);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopEndsPlayingAtOnceAndClearingRemovesTheParticles) {
    ParticleSystem* ps = Make("dust", true);
    Frames(30);
    ASSERT_GT(ps->ParticleCount(), 0);
    ps->Stop();
    // Unlike a one-shot that runs out, a system stopped by a call no longer counts as playing even
    // though its particles are still there.
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    int before = ps->ParticleCount();
    Frames(1);
    EXPECT_EQ(before, ps->ParticleCount());  // no new ones
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheActiveChildren) {
    ParticleSystem* root = Make("root");
    ParticleSystem* child = Make("child", false, root->GetTransform());
    ParticleSystem* sleeping = Make("sleeping", false, root->GetTransform());
    sleeping->GetGameObject()->SetActive(false);
    root->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_FALSE(sleeping->IsPlaying());
    // False keeps the stop to the root alone; the default used below takes the children along.
    root->Stop(false);
    EXPECT_TRUE(child->IsPlaying());
    root->Stop();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, ColourOverLifetimeTintsTheStartColour) {
    ParticleSystem* ps = Make("glow");
    ps->SetStartColor(Color(1, 0.5f, 1, 1));
    ps->SetStartLifetime(2);
    Gradient g;
    // At age 1 of 2 the gradient is halfway from white to red, (1, 0.5, 0.5), with alpha 0.5.
    // Multiplied by the start colour (1, 0.5, 1, 1) it gives (1, 0.25, 0.5, 0.5).
    g.SetKeys({{Color::White, 0}, {Color::Red, 1}}, {{1, 0}, {0, 1}});
    ps->SetColorOverLifetime(g);
    EXPECT_EQ(Color(1, 0.5f, 1, 1), ps->ParticleColor(1));  // the module is off
    ps->SetColorOverLifetimeEnabled(true);
    EXPECT_EQ(Color(1, 0.25f, 0.5f, 0.5f), ps->ParticleColor(1));
    EXPECT_EQ(Color(1, 0, 0, 0), ps->ParticleColor(2));
}

}  // namespace
}  // namespace engine
