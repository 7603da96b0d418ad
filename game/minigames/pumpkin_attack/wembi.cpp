/*
 * Carries a tap through to its result: the shot is aimed, the animation runs, the spark flies, and
 * whatever one collider it finds is handled as a pumpkin or as a dropped ingredient. The animation
 * links the two halves, since Shoot only stores the target and sets the trigger, while the clip's
 * event calls MagicShoot to launch the spark. Bursts, sparkles and ingredients are borrowed from
 * pools: TakeRandom removes an entry, and a later tween callback parks it and puts it back.
 * Callbacks that run after a delay hold Refs and test them again, because an object may be gone by
 * then.
 */
#include "game/minigames/pumpkin_attack/wembi.h"

#include <cmath>

#include "audio/audio_controller.h"
#include "audio/language_audio.h"
#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/talking_mouth.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/pumpkin_attack/angry_pumpkin.h"
#include "game/minigames/pumpkin_attack/pumpkin_attack_controller.h"

namespace game {

namespace {
constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kIngredientTag = "Ingredient";
constexpr const char* kHeavyPumpkinTag = "heavy_pumpkin";
// One kill in four tries to drop an ingredient: the draw is from 0 to 3 and only 0 counts.
constexpr int kDropOdds = 4;
constexpr int kFlyingSortingOrder = 30;
// Higher than kFlyingSortingOrder, so within one layer a found ingredient is drawn over a
// knocked-off pipe or hat.
constexpr int kFoundSortingOrder = 200;
constexpr float kWhooshDelay = 1;
constexpr float kPunchSeconds = 1;
constexpr float kBasketShake = 20;

QLM::PlayingSound Fx(const char* clip, float volume) {
    return QLM::AudioController::PlaySound(clip, QLM::StreamGroup::FX, volume, false);
}

// One entry drawn uniformly and taken out of the pool; null when the pool is empty.
template <class T>
T* TakeRandom(std::vector<engine::Ref<T>>& pool) {
    // The upper bound of the integer Range is exclusive, so a pool of 5 gives an index from 0 to
    // 4. The entry is erased rather than marked, so whoever takes it must push it back, or the
    // pool stays one shorter.
    if (pool.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
    T* taken = pool[index].Get();
    pool.erase(pool.begin() + index);
    return taken;
}

void Park(engine::Component* c, engine::Transform* parent) {
    engine::Transform* t = c->GetTransform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
}
}  // namespace

void Wembi::Reflect(engine::FieldVisitor& f) {
    f("_wandShiningParticle", _wandShiningParticle);
    f("_shootParticle", _shootParticle);
    f("_hitParticle", _hitParticle);
    f("_forShootStartPos", _forShootStartPos);
    f("_ingredientsParticleParent", _ingredientsParticleParent);
    f("_deathPumpkinParticleParent", _deathPumpkinParticleParent);
    f("_hitObject", _hitObject);
    f("_hitPumpkinParticle", _hitPumpkinParticle);
    // SwitchAnimation does not call MagicShoot itself. The shooting clip's event reaches it by the
    // name registered here, so the string has to stay the same as the one in the clip.
    f.Method("MagicShoot", &Wembi::MagicShoot);
    f.Method("ShowWandShining", &Wembi::ShowWandShining);
    f.Method("HideWandShing", &Wembi::HideWandShing);
}

void Wembi::Awake() {
    _animator = GetComponent<engine::Animator>();
    // Collects direct children only and skips those without a particle system. The number
    // collected is also the limit on how many such effects can be out at the same time.
    auto fill = [](const engine::Transform* holder, std::vector<engine::Ref<engine::ParticleSystem>>& pool) {
        if (!holder) return;
        for (engine::Transform* child : holder->Children())
            if (auto* particles = child->GetGameObject()->GetComponent<engine::ParticleSystem>())
                pool.emplace_back(particles);
    };
    fill(_ingredientsParticleParent.Get(), _ingredientParticlesPool);
    fill(_deathPumpkinParticleParent.Get(), _pumpkinDeathParticlesPool);
    // The member is initialized with an empty list, so it has to be filled here before the first
    // kill of a heavy pumpkin draws from it.
    _randHappySound = RandomList<std::string>(_happySounds);
}

void Wembi::Start() { _attackController = PumpkinAttackController::Instance(); }

void Wembi::Keep(engine::Tween tween) {
    if (PumpkinAttackController* controller = _attackController.Get())
        KeepOnStack(controller->DestroyableTweens(), tween, this);
    else if (tween.IsActive())
        tween.SetLink(this);
}

// ---- the shot ----

void Wembi::Shoot(const engine::Vector3& shootingTarget) {
    // The target is stored, not passed along: MagicShoot reads it when the clip's event fires. A
    // further tap before that moment therefore redirects the spark that is still to come.
    _shootingTarget = shootingTarget;
    SwitchAnimation(PlompyStateInPumpkinAttack::MagicShoot);
}

// A shot ends by calling this method again with Idle from the waiter's last action, and that
// second call raises OnIdle. The trigger name comes from EnumInfo ("MagicShoot"), whereas the
// waiter watches for the animator state kShootState ("magic_shoot"); the two strings are separate
// and must each match the animator.
void Wembi::SwitchAnimation(PlompyStateInPumpkinAttack animState) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(engine::EnumName(animState));
    if (animState == PlompyStateInPumpkinAttack::MagicShoot) {
        StartCoroutine(_Waiter(
            kShootState, [this] { _isShooting = true; }, {},
            [this] {
                _isShooting = false;
                SwitchAnimation(PlompyStateInPumpkinAttack::Idle);
            }));
    } else {
        OnIdle.Invoke();
    }
}

// The name and the actions are taken by value because a coroutine keeps its parameters in its own
// frame. A reference to a caller's temporary would dangle after the first co_await.
engine::Routine Wembi::_Waiter(std::string animName, std::function<void()> beforeTransition,
                               std::function<void()> actionWhenStartAnimation,
                               std::function<void()> actionWhenAnimationEnd) {
    if (beforeTransition) beforeTransition();
    // Capturing animName by reference is sound because it refers to the copy in the coroutine
    // frame. The first loop waits out the transition into the state. The second ends when one pass
    // is complete (normalizedTime reaches 1) or when the state is left earlier, so the end action
    // runs in both cases.
    auto current = [this, &animName] {
        const engine::Animator* animator = _animator.Get();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(animName);
    };
    while (!current()) co_await engine::NextFrame();
    if (actionWhenStartAnimation) actionWhenStartAnimation();
    while (current() && _animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) co_await engine::NextFrame();
    if (actionWhenAnimationEnd) actionWhenAnimationEnd();
}

void Wembi::ShowWandShining() {
    if (engine::ParticleSystem* glow = _wandShiningParticle.Get()) glow->Play();
}

void Wembi::HideWandShing() {
    if (engine::ParticleSystem* glow = _wandShiningParticle.Get(); glow && glow->IsPlaying()) glow->Stop();
}

// There is one trail object for all shots, and each shot moves it back to the wand tip first.
// Without a wand point it starts from wherever it last stopped.
void Wembi::MagicShoot() {
    engine::ParticleSystem* trail = _shootParticle.Get();
    if (!trail) return;
    engine::Transform* t = trail->GetTransform();
    if (const engine::Transform* wand = _forShootStartPos.Get()) t->SetPosition(wand->Position());
    trail->Play();
    Fx("pyskaet lych", 0.5f);
    // The point is taken now: a tap while the spark flies aims the next one.
    const engine::Vector3 target = _shootingTarget;
    // The hit is tested on arrival, not at the tap: a pumpkin that leaves the circle during the
    // 0.2 s is missed, and one that enters it can be struck.
    engine::Tweens::Move(t, target, kSparkSeconds)
        .OnComplete([this, target] {
            Strike(target);
            if (engine::ParticleSystem* spark = _shootParticle.Get()) spark->Stop();
            // The flash plays at the target whether or not Strike found anything there.
            if (engine::ParticleSystem* flash = _hitParticle.Get()) {
                flash->GetTransform()->SetPosition(target);
                flash->Play();
            }
        })
        .SetLink(this);
}

void Wembi::Strike(const engine::Vector3& target) {
    // The query returns a single collider, so a spark affects at most one target even when several
    // overlap the circle. If the one returned has neither tag, nothing happens.
    engine::Collider2D* hit = engine::Physics2D::OverlapCircle({target.x, target.y}, kHitRadius);
    if (!hit) return;
    if (hit->CompareTag(kEnemyTag)) {
        // The tagged collider may sit on a child of the pumpkin, hence the search up through the
        // parents.
        if (AngryPumpkin* pumpkin = hit->GetComponentInParent<AngryPumpkin>())
            OnHitPumpkin(pumpkin, target);
        else
            engine::Debug::LogError("Wembi: the enemy '" + hit->GetGameObject()->Name() + "' is no angry pumpkin");
    } else if (hit->CompareTag(kIngredientTag)) {
        OnFoundObject(hit->GetTransform());
    }
}

// ---- a hit on a pumpkin ----

void Wembi::OnHitPumpkin(AngryPumpkin* pumpkin, const engine::Vector3& target) {
    // For a Three that starts at health 3, the first hit leaves 2 and knocks off the pipe, the
    // second leaves 1 and knocks off the hat, and the third leaves 0 and kills it. A Two that
    // starts at 2 loses both at health 1 and dies on the next hit.
    pumpkin->SetHealthCount(pumpkin->HealthCount() - 1);
    Fx("kill_pumpkin", 0.5f);
    const int health = pumpkin->HealthCount();
    const AngryPumpkin::HitsToDieType type = pumpkin->PumpkinHitsToDieType();
    using Type = AngryPumpkin::HitsToDieType;
    if (health == 0) {
        // The collider goes off before the pumpkin is sent back, so that another spark does not
        // strike it on its way and take its health below 0.
        pumpkin->SetInteractible(false);
        pumpkin->MagicReached();
        PlayDeathBurst(pumpkin, target);
        // This tag is read from the pumpkin's own object, unlike the enemy tag, which Strike reads
        // from the collider.
        if (pumpkin->GetGameObject()->CompareTag(kHeavyPumpkinTag)) Speak(_randHappySound.Get(), 0, {}, true);
        if (engine::Random::Range(0, kDropOdds) == 0) DropIngredient(pumpkin, target);
    } else if (health == 1) {
        // A Two sheds both at its first hit; a Three its hat at its second.
        if (type == Type::Two || type == Type::Three)
            if (pumpkin->Hat()) BitOff(pumpkin->Hat());
        if (type == Type::Two && pumpkin->Pipe()) BitOff(pumpkin->Pipe());
    } else if (health == 2) {
        if (type == Type::Three && pumpkin->Pipe()) BitOff(pumpkin->Pipe());
    }
}

void Wembi::PlayDeathBurst(AngryPumpkin* pumpkin, const engine::Vector3& target) {
    engine::ParticleSystem* burst = TakeRandom(_pumpkinDeathParticlesPool);
    // An empty pool costs only the visual effect; the caller still goes on to the happy line and
    // the drop.
    if (!burst) {
        engine::Debug::LogError("Wembi: no burst is free for a dying pumpkin");
        return;
    }
    engine::GameObject* go = burst->GetGameObject();
    go->SetActive(true);
    // The burst takes the sorting layer of the pumpkin it belongs to, as pooled bursts serve
    // pumpkins on different layers.
    SetParticlesLayer(go, pumpkin->PumpkinLayerName());
    burst->GetTransform()->SetPosition(target);
    burst->Play();
    engine::Ref<engine::ParticleSystem> ref(burst);
    // The burst is out of the pool for one full duration, then goes back parked, stopped and
    // inactive, which is why it is activated before each Play.
    Keep(engine::Tweens::DelayedCall(burst->Duration(), [this, ref] {
        engine::ParticleSystem* b = ref.Get();
        if (!b) return;
        Park(b, _deathPumpkinParticleParent.Get());
        b->Stop();
        b->GetGameObject()->SetActive(false);
        _pumpkinDeathParticlesPool.push_back(ref);
    }));
}

void Wembi::DropIngredient(AngryPumpkin* pumpkin, const engine::Vector3& target) {
    if (!_firstIngredientIsFound) {
        _firstIngredientIsFound = true;
        SetMouth(true);
        Speak(kFirstIngredientLine, 0, {}, true);
    }
    PumpkinAttackController* controller = _attackController.Get();
    engine::GameObject* ingredient = controller ? TakeRandom(controller->SimpleIngredientsPool()) : nullptr;
    // An ingredient leaves the pool here and returns only at the end of Bring, so the pool's size
    // limits how many can be out at once.
    if (!ingredient) return;  // every ingredient already lies on the ground
    engine::Transform* t = ingredient->GetTransform();
    t->SetParent(nullptr);
    if (auto* sprite = ingredient->GetComponent<engine::SpriteRenderer>())
        sprite->SetSortingLayerName(pumpkin->PumpkinLayerName());
    t->SetPosition(target);
    // The collider makes the ingredient strikable by a spark; OnFoundObject switches it off again.
    if (auto* collider = ingredient->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
}

void Wembi::BitOff(engine::SpriteRenderer* bitOffObject) {
    engine::Transform* r = bitOffObject->GetTransform();
    // Parent, local pose and sorting order are saved before detaching, because SetParent(nullptr)
    // loses the parent and changes what the local values mean. The last callback needs them to put
    // the accessory back exactly.
    engine::Ref<engine::Transform> parent(r->Parent());
    const engine::Vector3 localPosition = r->LocalPosition();
    const engine::Quaternion localRotation = r->LocalRotation();
    const int order = bitOffObject->SortingOrder();
    r->SetParent(nullptr);
    bitOffObject->SetSortingOrder(kFlyingSortingOrder);

    const float dir = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float c = engine::Random::Range(2.0f, 3.0f);
    const engine::Vector3 at = r->Position();
    const float parentY = parent ? parent->Position().y : at.y;
    // An arc to a random side, with its peak halfway along. With the accessory at x 4, the parent
    // at y 1, dir 1 and c 2.4, it rises through x 5.2 at a height between 3 and 3.5 and comes down
    // at (6.4, 1.5).
    const engine::Vector3 p1{at.x + dir * c * 0.5f, engine::Random::Range(parentY + 2, parentY + 2.5f), 0};
    const engine::Vector3 p2{at.x + dir * c, parentY + 0.5f, 0};
    engine::Tweens::Path(r, {p1, p2}, 0.5f, engine::PathType::CatmullRom, engine::PathMode::Sidescroller2D, 10)
        .SetLink(this);

    // The turn is per loop, and two incremental loops of 0.25 s add up: 180 gives 360 degrees in
    // 0.5 s. That equals the path's duration, so the fade starts as the accessory lands.
    const float spin = dir * engine::Random::Range(150.0f, 200.0f);
    engine::Ref<engine::SpriteRenderer> accessory(bitOffObject);
    engine::Tweens::Rotate(r, {0, 0, spin}, 0.25f, engine::RotateMode::WorldAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Incremental)
        .OnComplete([this, accessory, parent, localPosition, localRotation, order] {
            engine::SpriteRenderer* sprite = accessory.Get();
            if (!sprite) return;
            engine::Tweens::Fade(sprite, 0.0f, 0.8f)
                .OnComplete([accessory, parent, localPosition, localRotation, order] {
                    engine::SpriteRenderer* s = accessory.Get();
                    if (!s) return;
                    // Invisible under its pumpkin until the next activation makes it white again.
                    engine::Transform* t = s->GetTransform();
                    t->SetParent(parent.Get(), false);
                    t->SetLocalPosition(localPosition);
                    t->SetLocalRotation(localRotation);
                    s->SetSortingOrder(order);
                })
                .SetLink(this);
        })
        .SetLink(this);
}

void Wembi::SetParticlesLayer(engine::GameObject* particleObject, const std::string& layerName) {
    if (!particleObject) return;
    if (auto* particles = particleObject->GetComponent<engine::ParticleSystem>())
        if (engine::ParticleSystemRenderer* renderer = particles->GetRenderer())
            renderer->SetSortingLayerName(layerName);
    // The descent goes on even through an object without particles, so systems nested under plain
    // holders get the layer too.
    for (engine::Transform* child : particleObject->GetTransform()->Children())
        SetParticlesLayer(child->GetGameObject(), layerName);
}

// ---- a hit on a dropped ingredient ----

void Wembi::OnFoundObject(engine::Transform* foundObject) {
    Fx("candy_tap", 0.2f);
    engine::GameObject* go = foundObject->GetGameObject();
    // Switched off first, so that a second spark cannot find the ingredient during its flight and
    // start another one.
    if (auto* collider = go->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingLayerName("NearLayer");
        sprite->SetSortingOrder(kFoundSortingOrder);
    }
    engine::ParticleSystem* sparkle = TakeRandom(_ingredientParticlesPool);
    if (sparkle) {
        sparkle->GetGameObject()->SetActive(true);
        // Parented to the ingredient, the sparkle travels with it. It must be parked back under
        // its own holder before it returns to the pool.
        Park(sparkle, foundObject);
        sparkle->Play();
    } else {
        engine::Debug::LogError("Wembi: no sparkle is free for a found ingredient");
    }
    Bring(foundObject, sparkle);
}

void Wembi::Bring(engine::Transform* ingredient, engine::ParticleSystem* sparkle) {
    PumpkinAttackController* controller = _attackController.Get();
    const engine::Transform* target = controller ? controller->FoundObjectTarget() : nullptr;
    if (!target) return;
    const engine::Vector3 from = ingredient->Position();
    const engine::Vector3 to = target->Position();
    // Distance in the plane only, turned into time so that the speed is constant. From (0, 0) to
    // (9, 12) it is 15, which at speed 10 takes 1.5 s, or 2.5 s with the punch before it.
    const float d = std::hypot(to.x - from.x, to.y - from.y);
    // The delay equals kPunchSeconds, so the whoosh sounds just as the punch ends and the flight
    // begins; change the two together.
    Keep(engine::Tweens::DelayedCall(kWhooshDelay, [] { Fx("magic_whosh", 0.3f); }));
    const engine::Vector3 scale = ingredient->LocalScale();
    engine::Ref<engine::Transform> obj(ingredient);
    engine::Ref<engine::ParticleSystem> glitter(sparkle);
    engine::Sequence flight = engine::Tweens::NewSequence();
    flight.Append(engine::Tweens::PunchScale(ingredient, {scale.x + 0.1f, scale.y + 0.1f, 1}, kPunchSeconds, 0, 0))
        .Append(engine::Tweens::Move(ingredient, to, d / _foundObjectsSpeed).SetEase(engine::Ease::Linear));
    flight.SetEase(engine::Ease::Linear)
        .OnComplete([this, obj, glitter] {
            Fx("galochka", 0.7f);
            PumpkinAttackController* c = _attackController.Get();
            if (engine::Transform* t = obj.Get(); t && c) {
                t->SetParent(c->SimpleIngredientsParent(), false);
                t->SetLocalPosition({0, 0, 0});
                // Only now can the ingredient be drawn for another drop. Its sorting order is
                // reset below, while its layer is left alone because DropIngredient sets it each
                // time.
                c->SimpleIngredientsPool().emplace_back(t->GetGameObject());
                if (auto* sprite = t->GetGameObject()->GetComponent<engine::SpriteRenderer>())
                    sprite->SetSortingOrder(0);
            }
            // The sparkle is returned independently of the ingredient and the controller, and is
            // null when none was free.
            if (engine::ParticleSystem* s = glitter.Get()) {
                Park(s, _ingredientsParticleParent.Get());
                s->Stop();
                s->GetGameObject()->SetActive(false);
                _ingredientParticlesPool.push_back(glitter);
            }
            if (c) PumpkinAttackController::ShakeBasket(c->BasketWithIngredients(), kBasketShake);
        })
        .SetLink(this);
}

// ---- speaking ----

void Wembi::SetMouth(bool talking) { SetTalkingMouth(_animator.Get(), talking); }

float Wembi::Speak(const std::string& speech, float nextActionDelay, std::function<void()> onSpeechEnd,
                   bool /*isPlayingSpeech*/) {
    SetMouth(true);
    const float left = QLM::AudioController::PlaySound(speech, QLM::StreamGroup::VOICE, 1.0f, false);
    // The mouth closes after the time PlaySound reports, and only then does nextActionDelay start
    // to count. With 2 s of speech and a delay of 0.5 the callback comes at 2.5 s; an empty
    // callback schedules nothing.
    Keep(engine::Tweens::DelayedCall(left, [this, nextActionDelay, onSpeechEnd = std::move(onSpeechEnd)] {
        SetMouth(false);
        if (onSpeechEnd) Keep(engine::Tweens::DelayedCall(nextActionDelay, onSpeechEnd));
    }));
    // The result comes from the clip itself, not from the value that times the mouth.
    const engine::AudioClip* clip = QLM::LanguageAudio::GetSoundByName(speech);
    return clip ? clip->Length() : 0;
}

}  // namespace game
