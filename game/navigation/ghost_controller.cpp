/*
 * Slides one ghost between a hidden and a visible position, both taken from a table entry chosen
 * by the ShowGhost methods. Show moves it in over 3 s and books the way back at 4 s, so an
 * untouched ghost rests in view for about 1 s. A tap cancels that booking, shakes the ghost and
 * then sends it back itself.
 */
#include "game/navigation/ghost_controller.h"

#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace game {

using engine::Tweens;

namespace {

// World positions; the scale is the local x and y scale (z 0).
constexpr GhostController::Place kPlaces[] = {
    {{13, -9, 0}, {8, -3.3f, 0}, 2.5f, {0, 0, 26}},
    {{-13, -9, 0}, {-8, -3.3f, 0}, 2.5f, {0, 180, 26}},
    {{0.5f, 9, 0}, {0.5f, 4.75f, 0}, 2, {0, 0, 180}},
};
constexpr const char* kBoo = "booo1";

}  // namespace

void GhostController::ShowGhost1() { Show(kPlaces[0]); }
void GhostController::ShowGhost2() { Show(kPlaces[1]); }
void GhostController::ShowGhost3() { Show(kPlaces[2]); }

void GhostController::Show(const Place& place) {
    engine::Transform* t = GetTransform();
    startPosition = place.hide;
    t->SetLocalScale({place.scale, place.scale, 0});
    t->SetPosition(place.hide);
    Tweens::Move(t, place.peek, kMoveSeconds).SetLink(this).OnComplete([] {
        // The draw is 0 or 1, so about half of the arrivals are heard.
        if (engine::Random::Range(0, 2) == 1) QLM::AudioController::PlaySound(kBoo, QLM::StreamGroup::FX, 1, false);
    });
    t->SetLocalEulerAngles(place.angles);
    delayCallMoveBack = Tweens::DelayedCall(kBackAfter, [this] {
        Tweens::Move(GetTransform(), startPosition, kMoveSeconds).SetLink(this);
    }).SetLink(this);
}

void GhostController::OnMouseDown() {
    engine::Debug::Log("OnMouseDown");
    if (isClick) return;
    isClick = true;
    // Cancelled before the shake; otherwise the booked return could start moving the ghost in the
    // middle of it.
    delayCallMoveBack.Kill(false);
    ScaleGhost().OnComplete([this] {
        Tweens::Move(GetTransform(), startPosition, kMoveSeconds).SetLink(this).OnComplete([this] { isClick = false; });
    });
}

engine::Tween GhostController::ScaleGhost() {
    return Tweens::ShakeScale(GetTransform(), 1, engine::Vector3(2, 2, 2), 5, 45).SetLink(this);
}

}  // namespace game
