#pragma once
// A particle emitter as a model: it keeps its play state, its cycle time and the ages of its
// live particles, so the game's timing (duration, is-playing, is-alive) behaves as in a real
// engine; the back end draws the particles of its ParticleSystemRenderer.
//
// Playing emits `rateOverTime` particles a second; each lives `startLifetime` seconds. A cycle
// lasts `duration`; a looping system starts the next one, another stops emitting and stops once
// its last particle has died. Stop ends playing at once; the particles already out live on
// unless the stop clears them. Systems advance in the frame's late-update phase.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/gradient.h"

namespace engine {

class ParticleSystemRenderer;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
public:
    ~ParticleSystem() override;
    void Reflect(FieldVisitor& f) override;
    // Adds the renderer when the object has none: a particle system always has one to draw it.
    void Awake() override;
    // Plays when `playOnAwake`.
    void OnEnable() override;
    // Stops and clears.
    void OnDisable() override;

    // --- control (with children: every particle system of the active hierarchy below too) ---
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    // Playing and still in a cycle that emits.
    bool IsEmitting() const { return state_ == State::Playing && emitting_; }
    // Playing, or particles are still out.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(ages_.size()); }
    // Ages in seconds of the live particles, oldest first.
    const std::vector<float>& ParticleAges() const { return ages_; }
    // Seconds into the current cycle.
    float Time() const { return time_; }

    // --- main module ---
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.05f ? seconds : 0.05f; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return play_on_awake_; }
    void SetPlayOnAwake(bool play) { play_on_awake_ = play; }
    float StartLifetime() const { return start_lifetime_; }
    void SetStartLifetime(float seconds) { start_lifetime_ = seconds; }
    float StartSpeed() const { return start_speed_; }
    void SetStartSpeed(float speed) { start_speed_ = speed; }
    float StartSize() const { return start_size_; }
    void SetStartSize(float size) { start_size_ = size; }
    const Color& StartColor() const { return start_color_; }
    void SetStartColor(const Color& c) { start_color_ = c; }
    int MaxParticles() const { return max_particles_; }
    void SetMaxParticles(int n) { max_particles_ = n < 0 ? 0 : n; }
    float SimulationSpeed() const { return simulation_speed_; }
    void SetSimulationSpeed(float s) { simulation_speed_ = s; }
    bool UseUnscaledTime() const { return unscaled_time_; }
    void SetUseUnscaledTime(bool unscaled) { unscaled_time_ = unscaled; }

    // --- emission module (a constant rate) ---
    bool EmissionEnabled() const { return emission_enabled_; }
    void SetEmissionEnabled(bool enabled) { emission_enabled_ = enabled; }
    float RateOverTime() const { return rate_over_time_; }
    void SetRateOverTime(float perSecond) { rate_over_time_ = perSecond < 0 ? 0 : perSecond; }

    // --- colour over lifetime ---
    bool ColorOverLifetimeEnabled() const { return color_over_lifetime_enabled_; }
    void SetColorOverLifetimeEnabled(bool enabled) { color_over_lifetime_enabled_ = enabled; }
    const Gradient& ColorOverLifetime() const { return color_over_lifetime_; }
    void SetColorOverLifetime(const Gradient& g) { color_over_lifetime_ = g; }
    // The colour of a particle of the given age (start colour times the lifetime ramp).
    Color ParticleColor(float age) const;

    ParticleSystemRenderer* GetRenderer() const;

    // Advances by one frame (the render module's hook calls it for every enabled system).
    void Simulate(float deltaTime);
    // Every enabled system, in the order they were enabled.
    static std::vector<ParticleSystem*> EnabledSystems();

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForHierarchy(bool withChildren, F f);
    // Called by name from scene data and animation events.
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }

    float duration_ = 5;
    bool loop_ = true;
    bool play_on_awake_ = true;
    float start_lifetime_ = 5;
    float start_speed_ = 5;
    float start_size_ = 1;
    Color start_color_ = Color::White;
    int max_particles_ = 1000;
    float simulation_speed_ = 1;
    bool unscaled_time_ = false;
    bool emission_enabled_ = true;
    float rate_over_time_ = 10;
    bool color_over_lifetime_enabled_ = false;
    Gradient color_over_lifetime_;

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0;
    float emit_carry_ = 0;  // fraction of a particle owed to the next frame
    std::vector<float> ages_;
};

}  // namespace engine
