#pragma once
// The kit's demo: one tutorial of 22 gestures over the scene's transforms, repeated 1000 times. A
// press (or any touch) hides or shows it; a right click (or any touch) skips to the next gesture.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "game/laboratory/tutorial/finger_tutorial.h"

namespace game {

class Test : public engine::Behaviour {
public:
    static constexpr int kTutorialLoops = 1000;

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    // The tutorial's update callback, also while it is hidden.
    void Check();

    std::vector<engine::Ref<engine::Transform>> array;
    std::vector<engine::Ref<engine::Transform>> array2;
    std::vector<engine::Ref<engine::Transform>> array3;

    std::shared_ptr<QLM_Tutorials::FingerTutorial> tutorial;
};

}  // namespace game
