#pragma once
// The heroine at the counter: she sits, greets each customer with the order's voice lines while
// "IsSpeak" animates her, walks out along the path points to brew and back in with the bottle,
// puts the bottle on the table and reacts when the customer is transformed.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/data/name.h"
#include "game/data/ordered_table.h"

namespace game {

class EyesAdjuster;

class SellerController : public engine::Behaviour {
public:
    static constexpr float kWalkSeconds = 3.0f;
    static constexpr const char* kIsSpeak = "IsSpeak";
    static constexpr const char* kBottleClip = "butilka";

    using Clips = std::span<const char* const>;
    // The greeting per ordered potion, in playing order.
    static const OrderedTable<game::Name, Clips, 23>& SpeakSounds();

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;

    engine::Transform* LookAt() const;
    void SetLookAt(engine::Transform* target);

    void Sit();
    // The 3-s walk out, seat first, outside last.
    engine::Tween ExitShop();
    // The 3-s walk back in carrying the order's potion; she sits when it ends.
    engine::Tween EnterShop();
    void SetDefPosition();
    void StopStepSounds();
    // Plays "butilka" for its clip's length; the clip's event puts the bottle on the table.
    engine::Routine SetBottleOnTable();
    void ShowPotionOnTable();
    // The greeting of the current order; `callBack` runs right before its last clip starts.
    engine::Routine SpeakToEnterClient(std::function<void()> callBack);
    void SpeakToEnterClient();
    engine::Routine IESpeakToEnterClient();
    void Speak(const std::string& sound);
    void StopSpeak();
    // One of three emotions, with its sound.
    void TransformationReaction();

    std::vector<engine::Ref<engine::Transform>> MovePosition;
    engine::Ref<engine::GameObject> Potion;
    engine::Ref<engine::Transform> BottleOnTable;
    engine::Ref<EyesAdjuster> _eyeController;

private:
    engine::Tween Walk(std::vector<engine::Vector3> path, float turn);
    void StartStepSounds();

    engine::Ref<engine::Animator> _animator;
    bool bottle_on_table_ = false;
};

}  // namespace game
