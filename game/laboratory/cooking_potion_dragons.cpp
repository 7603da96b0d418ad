// The cooking controller's dragon phase: the camera drops to the sleeping dragons, the child taps
// them awake until the small steam has grown to 40 and the thermometer is full, then the big steam
// rises, the camera returns and the tray brings the next ingredient.
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "audio/audio_controller.h"
#include "game/data/extensions.h"
#include "game/laboratory/cooking_potion_controller.h"
#include "game/laboratory/flame_controller.h"
#include "game/laboratory/plompi_controller.h"
#include "game/laboratory/thermometer_controller.h"
#include "game/laboratory/tutorial/tap.h"

namespace game {

namespace {

constexpr const char* kSleepTrigger = "Set_dragon_slip";
constexpr const char* kWakeTrigger = "Set_dragon_wakeup";

// A null component is accepted, so callers can pass on an unset scene reference without a check of
// their own.
void SetActive(engine::Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}

}  // namespace

// Rebuilds the list from the holder's children. Clearing first keeps a second call from entering
// the same dragon twice. The order of the children matters later: the index in _dragons sets how
// long each dragon waits in DragonWakeup and DragonSlip.
void CookingPotionController::InitDragon() {
    _dragons.clear();
    engine::Transform* holder = _dragonHolder.Get();
    if (!holder) return;
    for (engine::Transform* child : holder->Children()) {
        auto* dragon = child->GetGameObject()->GetComponent<FlameController>();
        if (dragon)
            _dragons.emplace_back(dragon);
        else
            engine::Debug::LogError("CookingPotionController: " + child->GetGameObject()->Name() + " is no dragon");
    }
}

// Reached from AfterVat once the tray has moved aside. Steam decay and the first sleep start at
// once, while taps stay ignored until _state becomes TOUCH_TO_DRAGON at the end of the nested
// callbacks below. Without a main camera the method returns before that chain is set up.
void CookingPotionController::StartDragonPhase() {
    SetActive(_steamBig.Get(), false);
    SetActive(_steamSmall.Get(), true);
    StartCoroutine(DecreaseSteamParticle(kSteamDecay));
    DragonSlip(0, nullptr);
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    AddTweenToStack(engine::Tweens::MoveY(camera->GetTransform(), kCameraDownY, kCameraDownSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetLink(this)
                        .OnComplete([this] {
                            PlompiController* heroine = _plompiController.Get();
                            if (heroine && heroine->Animator()) heroine->Animator()->SetTrigger("watch_on_dragons");
                            Say("kx-133", [this] { Say("kx-134"); });
                            // The wait lasts as long as the heroine's "see" clip, so the dragons
                            // can't be tapped while she is still looking. Without a heroine the
                            // wait is 0.
                            const float see = heroine ? Extensions::Extensions::GetClipLen(heroine->Animator(), "see") : 0;
                            Later(see, [this] {
                                _state = PotionLaboratoryState::TOUCH_TO_DRAGON;
                                _reminderTween =
                                    engine::Tweens::DelayedCall(kReminderDelay, [this] { ShowTapHint(); }).SetLink(this);
                            });
                        }));
}

void CookingPotionController::ShowTapHint() {
    engine::Transform* holder = _dragonHolder.Get();
    if (!holder) return;
    auto tap = std::make_shared<Tap>(holder->Position(), false);
    tap->SetLoops(kTapHintLoops);
    _finger = std::make_shared<QLM_Tutorials::FingerTutorial>(tap);
    _finger->Play();
}

// One tap on the dragons. It wakes them if they sleep, adds kSteamPerTap to the steam and restarts
// both the hint timer and the countdown to the next sleep, so steady tapping keeps them awake.
void CookingPotionController::DragonUseFire(const std::function<void()>& initDragon) {
    if (_dragonSleep) {
        if (initDragon) initDragon();
        DragonWakeup();
    }
    // Quick taps don't layer the squeak: a new one starts only when none is playing.
    if (!QLM::AudioControllerBase::IsSoundPlaying("squeak", false))
        QLM::AudioController::PlaySound("squeak", QLM::StreamGroup::FX, 1);
    Extensions::Extensions::KillIfPlaying(_reminderTween, false);
    if (_finger) _finger->Stop();
    // The timer is set before GrowUpSteam because that call may end the phase, and EndDragonPhase
    // then kills this very timer. Set afterwards, it would bring the hint back in a finished
    // phase.
    _reminderTween = Later(kHintSilence, [this] {
        ShowTapHint();
        Say("kx-134");
    });
    GrowUpSteam(kSteamPerTap);
    _dragonSleep = false;
    // The pending sleep is dropped before a new one is scheduled; otherwise the older countdown
    // would put the dragons to sleep too early.
    Extensions::Extensions::KillIfPlaying(_dragonTweenSleep, false);
    DragonSlip(kAwakeSeconds, [this] { _state = PotionLaboratoryState::TOUCH_TO_DRAGON; });
}

void CookingPotionController::DragonWakeup() {
    for (size_t i = 0; i < _dragons.size(); ++i) {
        // The reference is copied into the callback and resolved only when the delay is over, so a
        // dragon that is gone by then is skipped. Dragon 0 wakes at once, dragon 2 after twice
        // kDragonStagger.
        engine::Ref<FlameController> dragon = _dragons[i];
        Later(static_cast<float>(i) * kDragonStagger, [dragon] {
            FlameController* d = dragon.Get();
            if (!d) return;
            d->SetActivityFlameObject(true);
            d->dragonIsActivated = true;
            if (engine::Animator* a = d->Animator()) a->SetTrigger(kWakeTrigger);
        });
    }
}

// Two waits in a row: first the given delay, then _time, the clip length left by the last
// PlayMagicEffect. _dragonTweenSleep holds only the first one, so killing it after it has fired
// doesn't stop the staggered triggers or the final step.
void CookingPotionController::DragonSlip(float delay, std::function<void()> callBack) {
    _dragonTweenSleep = Later(delay, [this, callBack = std::move(callBack)] {
        _dragonSleep = true;
        for (size_t i = 0; i < _dragons.size(); ++i) {
            engine::Ref<FlameController> dragon = _dragons[i];
            Later(static_cast<float>(i) * kDragonStagger, [dragon] {
                FlameController* d = dragon.Get();
                if (!d) return;
                d->SetActivityFlameObject(true);
                if (engine::Animator* a = d->Animator()) a->SetTrigger(kSleepTrigger);
            });
        }
        Later(_time, [this, callBack] {
            // The tap that ends the phase still schedules a sleep afterwards. This check keeps
            // that late callback from setting TOUCH_TO_DRAGON again.
            if (_stopDragon) return;
            if (engine::Transform* holder = _dragonHolder.Get())
                if (auto* collider = holder->GetGameObject()->GetComponent<engine::Collider2D>())
                    collider->SetEnabled(true);
            if (callBack) callBack();
        });
    });
}

// Taps and the decay coroutine both change the steam here. A rate of 12 and a count of 3 give 15,
// which goes to the thermometer first, since the test for a full one follows. Without a steam
// system the old rate counts as 0.
void CookingPotionController::GrowUpSteam(int count) {
    engine::ParticleSystem* steam = _steamSmall.Get();
    const float r = (steam ? steam->RateOverTime() : 0.0f) + static_cast<float>(count);
    ThermometerController* thermometer = _thermometer.Get();
    if (thermometer && thermometer->canChangeTemperature()) thermometer->SetValue(r, kSteamFull, true);
    // Steam and thermometer must both be full, and _smokeWasGrown lets the phase end only once
    // although the coroutine goes on calling.
    if (r >= kSteamFull && !_smokeWasGrown && thermometer && thermometer->TermometerIsFull()) EndDragonPhase();
    // A result below kSteamFloor is not stored, so the steam keeps its previous rate.
    if (steam && r >= kSteamFloor) steam->SetRateOverTime(r);
}

void CookingPotionController::EndDragonPhase() {
    if (ThermometerController* thermometer = _thermometer.Get()) thermometer->DisableChangeOfTemperature();
    Extensions::Extensions::KillIfPlaying(_reminderTween, false);
    _smokeWasGrown = true;
    // Old tweens are killed before the camera's return is added to the stack, so this clean-up
    // can't take the new move with it.
    DestroyAllTween();
    SetActive(_steamBig.Get(), true);
    SetActive(_steamSmall.Get(), false);
    _state = PotionLaboratoryState::NONE;
    _stopDragon = true;
    // Marked before the DragonWakeup below: the dragons then light their flames again, but
    // FlameController plays no breath or snoring for a used dragon.
    for (const auto& dragon : _dragons)
        if (dragon) dragon->dragonIsUsed = true;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    AddTweenToStack(engine::Tweens::MoveY(camera->GetTransform(), kCameraUpY, kCameraUpSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetLink(this)
                        .OnComplete([this] {
                            DragonWakeup();
                            MoveTrayTo(ScreenLeftX() + kTrayOnX, kReturnSeconds, [this] {
                                if (_countOfUsedIngrids == 0) return;
                                _currIngrid = RandomIngredient();
                                RotateTray();
                            });
                        }));
}

engine::Routine CookingPotionController::DecreaseSteamParticle(int count) {
    for (;;) {
        // The wait comes first, so the steam is untouched for one full period after the phase
        // starts.
        co_await engine::Seconds(kSteamPeriod);
        GrowUpSteam(count);
    }
}

}  // namespace game
