#pragma once
// The pool of tutorial hands. Init loads the hand template "FingerTutorial/Prefabs/FingerPrefab"
// and the hand's clip lengths (once per scene, before any tutorial is built); hands are made from
// the template on demand in the current scene and vanish with it, and the pool forgets a hand
// whose scene is gone the next time it looks for a free one. Without a template (an error is
// logged) every length is 0 and no hand is made: tutorials stay idle and their users run on.
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "game/laboratory/tutorial/finger.h"

namespace game {

namespace QLM_Tutorials {
class FingerTutorial;
}

class FingerManager {
public:
    static constexpr const char* kFingerPrefab = "FingerTutorial/Prefabs/FingerPrefab";

    static void Init();
    // A free hand, occupied now; made when none is free. Null without a template.
    static QLM_Tutorials::Finger* GetAvaliableFinger();
    // A new hand in the current scene, hidden and occupied.
    static QLM_Tutorials::Finger* CreateNewFinger();
    // Registers a tutorial for KillAll (nothing in the kit registers one).
    static void Add(const std::shared_ptr<QLM_Tutorials::FingerTutorial>& tutorial);
    // Stops every registered tutorial still alive, then forgets them.
    static void KillAll();

    static inline engine::Ref<engine::GameObject> fingerPrefab;
    static inline std::vector<engine::Ref<QLM_Tutorials::Finger>> fingerList;
    static inline std::vector<std::weak_ptr<QLM_Tutorials::FingerTutorial>> allTutorials;
};

}  // namespace game
