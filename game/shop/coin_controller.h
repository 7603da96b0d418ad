#pragma once
// The reward coins of a sale: each spins until it is tapped or collects itself 5 s later, then
// flies to the money indicator and pays 10 to 39. The M key drops three at any time.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"

namespace game {

class CoinController : public engine::Behaviour {
public:
    static constexpr float kCollectAfter = 5.0f;
    static constexpr int kMinPay = 10;
    static constexpr int kMaxPay = 39;

    class Coin : public engine::Behaviour {
    public:
        static constexpr float kFlySeconds = 0.5f;

        void OnMouseDown() override { Collect(); }
        void OnDestroy() override;
        // Pays once: a second call, by tap or by the timer, does nothing.
        void Collect();
        // The timer's pending collection, stopped when the coin is tapped or destroyed.
        void SetPendingCollection(engine::Coroutine pending) { pending_ = pending; }
        bool IsCollected() const { return _isClick; }

        engine::Vector3 EndPosition;

    private:
        bool _isClick = false;
        engine::Coroutine pending_;
    };

    void Reflect(engine::FieldVisitor& f) override;
    void Update() override;
    // Drops `count` coins at From; nothing for 0 or less.
    void GenerateCoin(int count);

    engine::Ref<engine::GameObject> CoinPref;
    engine::Ref<engine::Transform> From;
    engine::Ref<engine::Transform> End;
};

}  // namespace game
