#pragma once
// The tweening library's start-up settings and its part in the game pause: a pause holds exactly
// the tweens that were playing, and the resume plays those again. Tweens that scene code had paused
// on purpose before the pause stay paused, and tweens made during the pause are left alone.
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace QLM {

class TweenSetup {
public:
    static constexpr int kTweenCapacity = 200;
    static constexpr int kSequenceCapacity = 10;

    // Start-up hook after the first scene has loaded: no recycling, safe mode (outside the editor;
    // there the library's default), verbose log, 200 tweens and 10 sequences; then the pause wiring.
    static void InitDefault();
    // Subscriber of the game pause.
    static void OnPause(bool paused);

    // The tweens the pause holds; none while the game runs.
    static inline std::optional<std::vector<engine::Tween>> paused_tweens;
};

}  // namespace QLM
