/*
 * Builds a fixed list of gestures from the transforms held by the component and plays them as one
 * tutorial. Awake creates the gestures, hands them to the tutorial, hooks Check into its update
 * callback and starts it. From then on Check turns input into hide, show and skip calls.
 */
#include "game/laboratory/tutorial/test.h"

#include "engine/input/input.h"
#include "game/laboratory/tutorial/double_tap.h"
#include "game/laboratory/tutorial/drag.h"
#include "game/laboratory/tutorial/drag_n_drop.h"
#include "game/laboratory/tutorial/finger_manager.h"
#include "game/laboratory/tutorial/point.h"
#include "game/laboratory/tutorial/shake.h"
#include "game/laboratory/tutorial/swipe.h"
#include "game/laboratory/tutorial/tap.h"
#include "game/laboratory/tutorial/twist.h"
#include "game/laboratory/tutorial/wipe.h"

namespace game {

using QLM_Tutorials::Directions;
using QLM_Tutorials::FingerTutorial;
using Ptr = FingerTutorial::Primitive;

namespace {

engine::Transform* At(const std::vector<engine::Ref<engine::Transform>>& list, size_t i) {
    // The index wraps, so with 4 entries index 10 picks entry 2. An empty list gives null, which a
    // gesture such as Tap places at the origin.
    return list.empty() ? nullptr : list[i % list.size()].Get();
}

template <class G, class... A>
std::shared_ptr<G> Make(A&&... args) {
    return std::make_shared<G>(std::forward<A>(args)...);
}

}  // namespace

void Test::Reflect(engine::FieldVisitor& f) {
    f("array", array);
    f("array2", array2);
    f("array3", array3);
    f.Method("Check", &Test::Check);
}

void Test::Awake() {
    FingerManager::Init();
    using engine::LoopType;
    using engine::PathMode;
    using engine::PathType;
    std::vector<engine::Transform*> path;
    // A missing transform stays in the path as null, so the number of points matches array2.
    for (const auto& t : array2) path.push_back(t.Get());

    std::vector<Ptr> gestures;
    auto drag = Make<Drag>(path, 1.5f, PathType::Linear, PathMode::Ignore);
    drag->SetLoops(2, LoopType::Restart);
    gestures.push_back(drag);
    auto curved = Make<Drag>(path, 1.5f, PathType::CatmullRom, PathMode::Ignore);
    // With -1 the gesture loops without end and does not complete by itself; the demo leaves it
    // when Check calls NextStep.
    curved->SetLoops(-1, LoopType::Yoyo);
    gestures.push_back(curved);
    for (auto [type, loop] : {std::pair{PathType::Linear, LoopType::Restart}, std::pair{PathType::CatmullRom, LoopType::Yoyo},
                              std::pair{PathType::CatmullRom, LoopType::Incremental}}) {
        auto dnd = Make<DragNDrop>(path, 1.0f, type, PathMode::Ignore);
        dnd->SetLoops(-1, loop);
        gestures.push_back(dnd);
    }
    // Two transforms select the interval mode of Swipe, in which the hand travels from the first
    // to the second.
    auto across = Make<Swipe>(At(array, 0), At(array, 1));
    across->SetLoops(-1);
    gestures.push_back(across);
    auto down = Make<Swipe>(At(array, 2), At(array, 3));
    down->SetLoops(-1);
    gestures.push_back(down);
    // A transform with a direction selects the on-the-spot mode, so these four swipes share one
    // place and differ only in their clip.
    for (Directions d : {Directions::Up, Directions::Down, Directions::Left, Directions::Right}) {
        auto swipe = Make<Swipe>(At(array, 4), d);
        swipe->SetLoops(-1);
        gestures.push_back(swipe);
    }
    for (bool scale : {false, true}) {
        auto tap = Make<Tap>(At(array, 5), scale);
        tap->SetLoops(-1);
        gestures.push_back(tap);
    }
    for (RotationType r : {RotationType::ClockWise, RotationType::CounterClockWise}) {
        auto twist = Make<Twist>(At(array, 6), r);
        twist->SetLoops(-1);
        gestures.push_back(twist);
    }
    auto shake = Make<Shake>(At(array, 7));
    // SetLoops returns Shake& here, which is what lets SetParent be chained. No hand is needed
    // yet, because the follow callback looks it up on each update.
    shake->SetLoops(-1).SetParent(At(array, 7));
    gestures.push_back(shake);
    for (Directions d : {Directions::Up, Directions::Down, Directions::Left, Directions::Right}) {
        auto point = Make<Point>(At(array, 8), d);
        point->SetLoops(-1);
        gestures.push_back(point);
    }
    auto wipe = Make<Wipe>(At(array, 9));
    // A finite count, so this gesture can complete without input.
    wipe->SetLoops(5);
    gestures.push_back(wipe);
    auto doubleTap = Make<DoubleTap>(At(array, 10), false);
    doubleTap->SetLoops(-1);
    gestures.push_back(doubleTap);

    tutorial = std::make_shared<FingerTutorial>(std::move(gestures));
    tutorial->SetLoops(kTutorialLoops);
    // The callback reaches the component through a Ref and skips the check when that yields null,
    // instead of relying on a raw pointer.
    engine::Ref<Test> self(this);
    tutorial->OnUpdate([self] {
        if (Test* test = self.Get()) test->Check();
    });
    tutorial->Play();
}

void Test::Check() {
    if (!tutorial) return;
    const bool touched = engine::Input::TouchCount() > 0;
    if (engine::Input::GetMouseButtonDown(0) || touched) {
        // Visibility is toggled from the current state: a playing tutorial is hidden, otherwise it
        // is shown.
        if (tutorial->IsPlaying())
            tutorial->Hide();
        else
            tutorial->Show();
    }
    // A touch meets both conditions, so one call toggles the tutorial and then advances it; each
    // mouse button does only one of the two.
    if (engine::Input::GetMouseButtonDown(1) || touched) tutorial->NextStep();
}

}  // namespace game
