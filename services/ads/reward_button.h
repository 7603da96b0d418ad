#pragma once
// The coin reward button: a watched rewarded ad grants 100 coins; when no rewarded ad is ready, an
// interstitial shown behind a simulated transition grants them, watched or not. With neither ready
// a click does nothing.
#include "engine/core/action.h"
#include "engine/data/reflect.h"
#include "framework/ui/pointer_click_base.h"

namespace QLM {

class RewardButton : public PointerClickBase {
public:
    using Callback = engine::Action<>;
    static constexpr int kReward = 100;

    void Reflect(engine::FieldVisitor& f) override {
        PointerClickBase::Reflect(f);
        f.Method("AddMoney", &RewardButton::AddMoney);
        f.Method("ShowInter", &RewardButton::ShowInter);
    }
    void Click(engine::PointerEventData& eventData) override;
    void AddMoney();
    void ShowInter();

private:
    void RewardedSucceeded();
};

}  // namespace QLM
