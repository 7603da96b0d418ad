/*
 * Spawns coins from a prefab and turns each into money once it is collected. GenerateCoin places a
 * copy, starts its spin and sets its timer; a tap or that timer then reaches Coin::Collect, which
 * swaps the spin for a flight to EndPosition. The money is added only when the flight completes,
 * and the coin is destroyed a second later.
 */
#include "game/shop/coin_controller.h"

#include "audio/audio_controller.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/data/instantiate.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/delayed_call_handler.h"
#include "game/data/data_base.h"

namespace game {

namespace {
constexpr float kSideways = 0.5f;
constexpr float kSpinSeconds = 2.0f;
constexpr float kSpinDelay = 0.5f;
constexpr float kDestroyAfterPay = 1.0f;
constexpr const char* kClickSound = "Button - Click";
}  // namespace

void CoinController::Reflect(engine::FieldVisitor& f) {
    f("CoinPref", CoinPref);
    f("From", From);
    f("End", End);
}

void CoinController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) GenerateCoin(3);
}

void CoinController::GenerateCoin(int count) {
    engine::GameObject* pref = CoinPref.Get();
    if (!pref || !From || !End) return;
    for (int i = 0; i < count; ++i) {
        engine::Transform* parent = pref->GetTransform()->Parent();
        engine::GameObject* copy = engine::Instantiate(pref, parent);
        engine::Transform* t = copy->GetTransform();
        t->SetPosition(From->Position() + engine::Vector3(engine::Random::Range(-kSideways, kSideways), 0, 0));
        Coin* coin = copy->AddComponent<Coin>();
        // Collect uses this as a local position under the coin's own parent, so the coin lands on
        // End only if both share the same parent space.
        coin->EndPosition = End->LocalPosition();
        // The callback holds a reference and not a raw pointer, because the coin may be gone when
        // the timer fires.
        engine::Ref<Coin> ref = coin;
        coin->SetPendingCollection(QLM::DelayedCallHandler::Invoke(
            this, QLM::DelayedCallHandler::Callback([ref] {
                if (Coin* c = ref.Get()) c->Collect();
            }),
            kCollectAfter));
        t->SetAsFirstSibling();
        engine::Ref<engine::Transform> spun = t;
        // Linear full turns join without a visible jump, and the random delay of up to 0.5 s keeps
        // the coins out of step.
        engine::Tweens::LocalRotate(t, {0, 360, 0}, kSpinSeconds, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetDelay(engine::Random::Range(0.0f, kSpinDelay))
            .SetLoops(-1, engine::LoopType::Restart)
            .SetLink(copy)
            .OnKill([spun] {
                if (spun) spun->SetLocalEulerAngles(engine::Vector3::Zero);
            });
        copy->SetActive(true);
    }
}

void CoinController::Coin::OnDestroy() { QLM::CoroutineHandler::Stop(pending_); }

void CoinController::Coin::Collect() {
    if (_isClick) return;
    QLM::AudioController::PlaySound(kClickSound);
    _isClick = true;
    QLM::CoroutineHandler::Stop(pending_);
    engine::Transform* t = GetTransform();
    // Ends the endless spin, whose kill handler sets the coin upright. It must come before the
    // flight starts, or it would kill that tween too.
    engine::Tweens::Kill(t, false);
    engine::Ref<engine::GameObject> object = GetGameObject();
    engine::Tweens::LocalMove(t, EndPosition, kFlySeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(GetGameObject())
        .OnComplete([object] {
            // The integer range leaves out its upper end, so 10 and 40 give 10 to 39.
            DataBase::GetInstance()->MoneyTransaction(engine::Random::Range(kMinPay, kMaxPay + 1));
            engine::Object::Destroy(object.Get(), kDestroyAfterPay);
        });
}

}  // namespace game
