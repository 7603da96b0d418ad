#pragma once
// The pages of the big potion book: fills the two potion slots of each spread with the potions of
// the order's book (the wanted one always on the first spread), judges the taps on them, pulses
// the wanted potion and points the way back to it with a finger hint.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/coroutine_waiter.h"

namespace engine {
class Book;
}

namespace game::w9dr::Update {

class PageController : public engine::Behaviour {
public:
    static constexpr float kFirstTips = 5;
    static constexpr float kTipsAfterTurn = 4;
    static constexpr float kTipsAgain = 3;

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;

    // Fills the book for the current order and wires the widget and the two slots.
    void Enable();

    // The widget's events (the drag handlers are wired crossed: a right-page drag calls
    // OnDragLeftPage).
    void OnTurnPage(int page);
    void OnCancelTurnPage(int page);
    void OnDragRightPage(int page);
    void OnDragLeftPage(int page);

    void PotionClick(engine::Image* image);
    // The hint towards the wanted spread, from wherever the book stands; nothing on it.
    void ShowTips();
    void ShowTips(bool isRight);
    void ShowLeftTips() { ShowTips(false); }
    void ShowRightTips() { ShowTips(true); }
    void HideTips();
    // Restarts the pulse on whichever image shows the wanted potion; the image the pulse leaves
    // goes back to its own scale.
    void ScaleIfTruePotion(engine::Image* upper, engine::Image* lower);
    static engine::Tween MoveRectX(engine::RectTransform* rect, float to, float time);

    int PageWithTruePotion() const { return _pageWithTruePotion; }
    const std::vector<engine::Ref<engine::Sprite>>& Sprites() const { return _spites; }
    engine::Sprite* NeedSprite() const { return _needSprite.Get(); }

    engine::Ref<engine::Image> UpImage;
    engine::Ref<engine::Image> DownImage;
    engine::Ref<engine::RectTransform> FingerTip;
    std::shared_ptr<CoroutineWaiter> Waiter;

private:
    void ShowSpread(int page);
    void StopPulse();
    void StartPulse(engine::RectTransform* rect);

    engine::Ref<engine::Book> _book;
    std::vector<engine::Ref<engine::Sprite>> _spites;
    engine::Ref<engine::Sprite> _needSprite;
    int _pageWithTruePotion = 0;
    engine::Sequence _scaleAnimation;
    engine::Ref<engine::RectTransform> _up;
    engine::Ref<engine::RectTransform> _down;
    engine::Vector3 up_scale_ = engine::Vector3::One;
    engine::Vector3 down_scale_ = engine::Vector3::One;
    engine::Sequence _fingerTween;
};

}  // namespace game::w9dr::Update
