// The per-frame cost of the tweening library: 1,000, 10,000 and 100,000 running float tweens
// and move tweens, each frame timed next to a hand-written loop that advances the same values
// the same way (OutQuad over a long yoyo). The figure is `ratio`: library time / hand time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Ease;
using engine::Tweens;
using engine::Vector3;

// At this step one leg of kDuration takes about 60,000 frames.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kDuration = 1000.0f;  // long enough that no tween ends during a run

// What the hand-written loop keeps for each value.
struct HandTween {
    float elapsed = 0.0f;
    float from = 0.0f;
    float to = 1.0f;
};

// Advances one value by a frame and returns its eased progress. At 500 s elapsed, t is 0.5 and
// OutQuad gives 1 - 0.5 * 0.5 = 0.75. The clamp keeps the progress at the end value once the
// duration has passed.
float HandProgress(HandTween& h) {
    h.elapsed += kDt;
    float t = h.elapsed / kDuration;
    if (t > 1.0f) t = 1.0f;
    return engine::EvaluateEase(Ease::OutQuad, t);
}

class FloatScene {
public:
    // All vectors get their full size here and must not grow later: each tween keeps a raw pointer
    // into values_, which a reallocation would leave dangling.
    explicit FloatScene(int n) : values_(static_cast<size_t>(n)), hand_values_(static_cast<size_t>(n)), hand_(static_cast<size_t>(n)) {
        for (int i = 0; i < n; ++i) {
            float* out = &values_[static_cast<size_t>(i)];
            Tweens::Virtual(0.0f, 1.0f, kDuration, [out](float v) { *out = v; }).SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    void StepTweens() { Tweens::Update(kDt, kDt); }
    // Writes to its own array, so the two sides never touch each other's results. DoNotOptimize
    // keeps the compiler from dropping the stores that nothing reads.
    void StepHand() {
        for (size_t i = 0; i < hand_.size(); ++i) {
            HandTween& h = hand_[i];
            hand_values_[i] = h.from + (h.to - h.from) * HandProgress(h);
        }
        benchmark::DoNotOptimize(hand_values_.data());
    }

private:
    std::vector<float> values_;
    std::vector<float> hand_values_;
    std::vector<HandTween> hand_;
};

// The same comparison on real transforms. Each side has its own n game objects, so the hand loop
// also pays for the engine's SetPosition.
class MoveScene {
public:
    explicit MoveScene(int n) : hand_(static_cast<size_t>(n)) {
        for (int i = 0; i < n; ++i) {
            engine::Transform* t = engine::GameObject::Create("Mover")->GetTransform();
            moved_.push_back(t);
            Tweens::Move(t, {5, 3, 0}, kDuration).SetLoops(-1, engine::LoopType::Yoyo);
            hand_moved_.push_back(engine::GameObject::Create("Hand")->GetTransform());
        }
    }
    // The tweens may still refer to these transforms here, so Tweens::Update must not run between
    // this and the Tweens::Reset that follows in TweenUpdate.
    ~MoveScene() {
        for (engine::Transform* t : moved_) engine::Object::DestroyImmediate(t->GetGameObject());
        for (engine::Transform* t : hand_moved_) engine::Object::DestroyImmediate(t->GetGameObject());
    }
    void StepTweens() { Tweens::Update(kDt, kDt); }
    void StepHand() {
        // Must mirror the tween's target and the movers' starting point. Progress 0.75 gives
        // (3.75, 2.25, 0).
        const Vector3 from(0, 0, 0), to(5, 3, 0);
        for (size_t i = 0; i < hand_.size(); ++i)
            hand_moved_[i]->SetPosition(Vector3::LerpUnclamped(from, to, HandProgress(hand_[i])));
    }

private:
    std::vector<engine::Transform*> moved_;
    std::vector<engine::Transform*> hand_moved_;
    std::vector<HandTween> hand_;
};

// Runs either scene type; it needs a constructor taking the count, StepTweens and StepHand.
template <class Scene>
void TweenUpdate(benchmark::State& state) {
    // Tweens::Update takes no scene, so tweens left from an earlier run would be advanced and
    // timed with this one's.
    Tweens::Reset();
    const int n = static_cast<int>(state.range(0));
    auto scene = std::make_unique<Scene>(n);
    scene->StepTweens();  // start-up (start values) happens on the first update, not per frame
    double tween_ns = 0.0;
    double hand_ns = 0.0;
    for (auto _ : state) {
        // Both sides step in the same iteration, so changes in machine speed affect them alike; t1
        // ends one span and starts the other.
        const auto t0 = Clock::now();
        scene->StepTweens();
        const auto t1 = Clock::now();
        scene->StepHand();
        const auto t2 = Clock::now();
        tween_ns += std::chrono::duration<double, std::nano>(t1 - t0).count();
        hand_ns += std::chrono::duration<double, std::nano>(t2 - t1).count();
        // Only the library's half becomes the benchmark's time, which is why the registrations
        // need UseManualTime. The hand loop shows up in the counters alone.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // Frames times values: 100 iterations of 1,000 tweens make 100,000 items, so 2,000,000 ns in
    // total would be 20 ns per tween.
    const double items = static_cast<double>(state.iterations()) * n;
    state.counters["ns_per_tween"] = tween_ns / items;
    state.counters["ns_per_hand_value"] = hand_ns / items;
    state.counters["ratio"] = hand_ns > 0.0 ? tween_ns / hand_ns : 0.0;
    state.SetItemsProcessed(static_cast<int64_t>(items));
    // The scene goes first and the tweens after it, with no update in between that could write
    // through their pointers.
    scene.reset();
    Tweens::Reset();
}

BENCHMARK_TEMPLATE(TweenUpdate, FloatScene)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(TweenUpdate, MoveScene)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The stock main is enough here, since the ratio is already a counter of each benchmark.
BENCHMARK_MAIN();
