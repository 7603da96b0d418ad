/*
 * Runs particle emitters as timers: a live particle is nothing but its age in seconds, with no
 * position or velocity kept. Play, Stop, Pause and Clear go through ForHierarchy and change the
 * play state or the ages. Simulate then ages, removes and emits particles, and stops a system that
 * has finished emitting and run empty. Enabled systems share one list, joined in OnEnable and left
 * in OnDisable or the destructor, which callers get through EnabledSystems.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system_renderer.h"

namespace engine {

namespace {
std::vector<ParticleSystem*>& EnabledList() {
    // Allocated once and not freed, so the list is still there for a system destroyed during
    // static destruction.
    static auto* list = new std::vector<ParticleSystem*>();
    return *list;
}
}  // namespace

ParticleSystem::~ParticleSystem() { std::erase(EnabledList(), this); }

void ParticleSystem::Reflect(FieldVisitor& f) {
    f("duration", duration_);
    f("loop", loop_);
    f("playOnAwake", play_on_awake_);
    f("startLifetime", start_lifetime_);
    f("startSpeed", start_speed_);
    f("startSize", start_size_);
    f("startColor", start_color_);
    f("maxParticles", max_particles_);
    f("simulationSpeed", simulation_speed_);
    f("useUnscaledTime", unscaled_time_);
    f("emissionEnabled", emission_enabled_);
    f("rateOverTime", rate_over_time_);
    f("colorOverLifetimeEnabled", color_over_lifetime_enabled_);
    f("colorOverLifetime", color_over_lifetime_);
    f.Method("Play", &ParticleSystem::PlayAll);
    f.Method("Stop", &ParticleSystem::StopAll);
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) GetGameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    auto& list = EnabledList();
    // A system is listed once at most; a second entry would have it simulated twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (play_on_awake_) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    std::erase(EnabledList(), this);
}

// Returned by value, so a caller's loop keeps valid iterators when systems are enabled or disabled
// inside it.
std::vector<ParticleSystem*> ParticleSystem::EnabledSystems() { return EnabledList(); }

template <class F>
void ParticleSystem::ForHierarchy(bool withChildren, F f) {
    if (!withChildren) {
        f(this);
        return;
    }
    // The test lets the calling system through even on an inactive object, but another one only
    // when active in the hierarchy.
    for (ParticleSystem* ps : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps == this || ps->GetGameObject()->ActiveInHierarchy()) f(ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForHierarchy(withChildren, [](ParticleSystem* ps) {
        if (ps->state_ == State::Playing) return;
        // Only a stopped system starts a new cycle; a paused one resumes with its time, carry and
        // emitting flag intact. Particles left from before keep living either way.
        if (ps->state_ == State::Stopped) {
            ps->time_ = 0;
            ps->emit_carry_ = 0;
            ps->emitting_ = true;
        }
        ps->state_ = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForHierarchy(withChildren, [behavior](ParticleSystem* ps) {
        ps->state_ = State::Stopped;
        ps->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->ages_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForHierarchy(withChildren, [](ParticleSystem* ps) { ps->state_ = State::Paused; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForHierarchy(withChildren, [](ParticleSystem* ps) { ps->ages_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A paused system counts as alive even with no particles out.
    if (state_ != State::Stopped || !ages_.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* ps : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this && ps->IsAlive(false)) return true;
    return false;
}

Color ParticleSystem::ParticleColor(float age) const {
    if (!color_over_lifetime_enabled_) return start_color_;
    // A lifetime of 0 takes the end of the ramp instead of dividing by zero.
    float t = start_lifetime_ > 0 ? age / start_lifetime_ : 1.0f;
    return start_color_ * color_over_lifetime_.Evaluate(t);
}

ParticleSystemRenderer* ParticleSystem::GetRenderer() const { return GetComponent<ParticleSystemRenderer>(); }

void ParticleSystem::Simulate(float deltaTime) {
    if (state_ == State::Paused || deltaTime <= 0) return;
    // Ageing comes before emission, so new particles start this frame at age 0 and, being
    // appended, keep the list oldest first. A stopped system passes through here too, which lets
    // its remaining particles die out.
    for (float& age : ages_) age += deltaTime;
    std::erase_if(ages_, [this](float age) { return age >= start_lifetime_; });
    if (state_ != State::Playing) return;
    if (emitting_) {
        float emit_for = deltaTime;
        if (!loop_ && time_ + deltaTime >= duration_) {
            // The last frame of a single cycle emits only for the time left: at 4.9 of 5 seconds,
            // a 0.25 s frame emits for 0.1 s.
            emit_for = std::max(0.0f, duration_ - time_);
            time_ = duration_;
            emitting_ = false;
        } else {
            time_ = loop_ ? std::fmod(time_ + deltaTime, duration_) : time_ + deltaTime;
        }
        if (emission_enabled_) {
            // Fractions add up across frames: at 10 a second and 0.016 s frames each adds 0.16, so
            // the seventh reaches 1.12, emits one and keeps 0.12.
            emit_carry_ += rate_over_time_ * emit_for;
            float whole = std::floor(emit_carry_);
            emit_carry_ -= whole;
            // Particles refused by the limit are dropped, not owed, as their whole number has
            // already left the carry.
            for (int i = 0; i < static_cast<int>(whole) && static_cast<int>(ages_.size()) < max_particles_; ++i)
                ages_.push_back(0);
        }
    }
    if (!emitting_ && ages_.empty()) state_ = State::Stopped;
}

}  // namespace engine
