// The instrument component against the live laboratory: the grinder's finger follows only while
// the live controller grinds, both bars end at exactly 1 and hand back NONE, and without a live
// controller it reads and writes no state.
#include "game/laboratory/older/instrument_controller.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/laboratory/cooking_potion_controller.h"
#include "game/laboratory/older_laboratory_fixture.h"

namespace game::testing {
namespace {

class InstrumentControllerTest : public OlderLaboratoryTest {
protected:
    void SetUp() override {
        OlderLaboratoryTest::SetUp();
        engine::SceneManager::CreateScene("Instruments");
        // A live controller that only holds its state: it never starts its own scene.
        live_ = engine::GameObject::Create("Live")->AddComponent<CookingPotionController>();
        live_->SetEnabled(false);
        engine::GameObject* fill = engine::GameObject::CreateWith<engine::RectTransform>("Fill");
        fill->AddComponent<engine::Image>();
        engine::GameObject* mortar = engine::GameObject::Create("Mortar");
        instruments_ = engine::GameObject::Create("Instruments")->AddComponent<InstrumentController>();
        instruments_->_workProgress = fill->GetTransform();
        instruments_->_progressBar = engine::GameObject::Create("Bar")->GetTransform();
        instruments_->_mortar = mortar->GetTransform();
        instruments_->_mortanCollider = mortar->AddComponent<engine::BoxCollider2D>();
        instruments_->SetWorkProgress(0);  // an image starts full
        Frame();
    }
    void SetLive(PotionLaboratoryState state) {
        if (CookingPotionController* live = CookingPotionController::Instance()) live->setStateOfLaboratory(state);
    }
    PotionLaboratoryState Live() const { return live_->stateOfLaboratory(); }
    static void Down() {
        engine::Input::QueuePointerDown({100, 100});
        Frame();
    }
    static void Up() {
        engine::Input::QueuePointerUp({100, 100});
        Frame();
    }

    CookingPotionController* live_ = nullptr;
    InstrumentController* instruments_ = nullptr;
};

TEST_F(InstrumentControllerTest, TheGrindersFingerFollowsOnlyWhileTheLiveLaboratoryGrinds) {
    SetLive(PotionLaboratoryState::TOUCH_TO_GRINDER);
    Down();
    EXPECT_TRUE(instruments_->MouseDrag());
    SetLive(PotionLaboratoryState::NONE);
    Up();
    EXPECT_TRUE(instruments_->MouseDrag());  // kept
    SetLive(PotionLaboratoryState::TOUCH_TO_GRINDER);
    Frame();
    EXPECT_FALSE(instruments_->MouseDrag());
}

TEST_F(InstrumentControllerTest, BothBarsEndAtExactlyOneAndHandBackNone) {
    // The grinder, held.
    SetLive(PotionLaboratoryState::TOUCH_TO_GRINDER);
    Down();
    instruments_->StartAddToProgressGrinder();
    Seconds(1.9f);
    EXPECT_LT(instruments_->WorkProgress(), 1.0f);
    EXPECT_EQ(PotionLaboratoryState::TOUCH_TO_GRINDER, Live());
    Seconds(0.2f);  // full at exactly 1; the bar scales away in 0.25 s
    Seconds(0.3f);
    EXPECT_EQ(0, instruments_->WorkProgress());
    EXPECT_EQ(PotionLaboratoryState::NONE, Live());
    Up();
    // The mortar: a press that stays below 1 lets the mortar be pressed again.
    SetLive(PotionLaboratoryState::TOUCH_TO_MORTAN);
    instruments_->SetWorkProgress(0.5f);
    instruments_->AddToMortarProgress();
    EXPECT_TRUE(instruments_->_mortanCollider->Enabled());
    Seconds(0.6f);
    EXPECT_EQ(PotionLaboratoryState::TOUCH_TO_MORTAN, Live());
    instruments_->SetWorkProgress(0.99f);
    instruments_->AddToMortarProgress();  // stops at 1
    EXPECT_EQ(1, instruments_->WorkProgress());
    EXPECT_FALSE(instruments_->_mortanCollider->Enabled());
    Seconds(0.6f);
    EXPECT_EQ(0, instruments_->WorkProgress());
    EXPECT_EQ(PotionLaboratoryState::NONE, Live());
}

TEST_F(InstrumentControllerTest, WithoutALiveLaboratoryItReadsAndWritesNoState) {
    engine::Object::Destroy(live_->GetGameObject());
    Frame();
    ASSERT_EQ(nullptr, CookingPotionController::Instance());
    Down();
    EXPECT_FALSE(instruments_->MouseDrag());  // not read
    instruments_->StartAddToProgressGrinder();
    Frame();
    EXPECT_EQ(0, instruments_->WorkProgress());
    Up();
    instruments_->SetWorkProgress(0.95f);
    instruments_->AddToMortarProgress();
    Seconds(0.6f);
    EXPECT_EQ(0, instruments_->WorkProgress());
}

}  // namespace
}  // namespace game::testing
