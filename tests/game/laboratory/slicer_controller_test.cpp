// The older laboratory's slicing board in its scene: the picture shown for an ingredient, the
// swipe that cuts it, the pieces' leaving and the recorded swipe points.
#include "game/laboratory/older/slicer_controller.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/laboratory/older_laboratory_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class SlicerControllerTest : public OlderLaboratoryTest {
protected:
    void SetUp() override {
        OlderLaboratoryTest::SetUp();
        lab_ = Open();
        slicer_ = SlicerController::Instance();
        ASSERT_NE(nullptr, slicer_);
    }
    // A common ingredient, shown on the shelf or not.
    static engine::GameObject* Common(const std::string& name) {
        return Go("CommonShelf")->GetTransform()->Find(name)->GetGameObject();
    }
    engine::Transform* Pieces() const { return Go("SlicedPieces")->GetTransform(); }
    // A swipe along the board's middle, from left of the pictures to right of them.
    static void Swipe() {
        const Vector3 from(5.5f, -2.8f, 0), to(7.7f, -2.8f, 0);
        Press(from);
        for (int i = 1; i <= 10; ++i) {
            engine::Input::QueuePointerMove(ScreenOf(from + (to - from) * (static_cast<float>(i) / 10)));
            Frame();
        }
        Release();
    }
    PotionLaboratory* lab_ = nullptr;
    SlicerController* slicer_ = nullptr;
};

TEST_F(SlicerControllerTest, ThePictureShownIsTheFirstWhoseNameIsPartOfTheIngredients) {
    engine::GameObject* odd = engine::GameObject::Create("big_Toad_ingrid_from_the_pond");
    slicer_->FindAndActiveIngrid(odd);
    EXPECT_NE(nullptr, Go("Board/Pictures/Toad"));
    EXPECT_EQ(1, static_cast<int>(Go("Board/Pictures")->GetComponentsInChildren<engine::SpriteRenderer>().size()));
    slicer_->FindAndActiveIngrid(engine::GameObject::Create("Pebble"));
    EXPECT_EQ(1, Errors());
}

TEST_F(SlicerControllerTest, ASwipeCutsThePictureInTwoAndClosesTheBoard) {
    EXPECT_TRUE(slicer_->endOfSlicing);  // closed from the first frame
    slicer_->FindAndActiveIngrid(Common("Toad_ingrid"));
    Swipe();
    EXPECT_EQ(0, Pieces()->ChildCount());  // closed: nothing is cut
    slicer_->endOfSlicing = false;
    Swipe();
    ASSERT_EQ(2, Pieces()->ChildCount());
    EXPECT_TRUE(slicer_->endOfSlicing);
    EXPECT_EQ(nullptr, Go("Board/Pictures/Toad"));
    for (engine::Transform* piece : Pieces()->Children())
        EXPECT_FALSE(piece->GetComponent<engine::Collider2D>()->Enabled());
    // Closed again: another picture stays whole.
    slicer_->FindAndActiveIngrid(Common("Web_ingrid"));
    Swipe();
    EXPECT_EQ(2, Pieces()->ChildCount());
    EXPECT_NE(nullptr, Go("Board/Pictures/Web"));
}

TEST_F(SlicerControllerTest, ThePiecesRiseAFifteenthApartThenTheBoardHidesAndTheNextIsPrompted) {
    slicer_->FindAndActiveIngrid(Common("Toad_ingrid"));
    slicer_->endOfSlicing = false;
    Swipe();
    ASSERT_EQ(2, Pieces()->ChildCount());
    engine::Ref<engine::Transform> first(Pieces()->GetChild(0)), second(Pieces()->GetChild(1));
    const float y0 = first->Position().y;
    const float top = Go("Vat")->GetTransform()->Position().y + SlicerController::kAboveVat;
    Seconds(1.2f + 0.1f);
    EXPECT_GT(first->Position().y, y0 + 0.05f);
    EXPECT_NEAR(y0, second->Position().y, 1e-4f);
    Seconds(0.1f);
    EXPECT_GT(second->Position().y, y0);
    Seconds(0.35f);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());  // risen to above the vat and hidden
    EXPECT_NEAR(top, first->Position().y, 1e-4f);
    EXPECT_TRUE(slicer_->_board->GetGameObject()->ActiveSelf());
    const int count = lab_->CountOfUsedIngrid();
    Seconds(0.2f);
    EXPECT_FALSE(slicer_->_board->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::Vector3::Zero, slicer_->_board->LocalScale());
    EXPECT_FALSE(first || second);  // destroyed
    EXPECT_EQ(count - 1, lab_->CountOfUsedIngrid());
    EXPECT_EQ(PotionLaboratoryState::PUT_INGRID_TO_CONTAINER, lab_->stateOfLaboratory());
}

TEST_F(SlicerControllerTest, SwipePointsAgeOutOneAFrameOnlyWhileTheFingerIsDownOnAnOpenBoard) {
    auto step = [](float seconds, int frames) {
        for (int i = 0; i < frames; ++i) engine::Loop::Step(seconds);
    };
    const Vector3 aside(3, 3.5f, 0);
    slicer_->endOfSlicing = false;
    // At sixty frames a second five points span less than a quarter second: none ages out.
    Press(aside);
    step(1.0f / 60, 30);
    EXPECT_EQ(5u, slicer_->MousePositions().size());
    // At a tenth of a second a frame the oldest is too old every frame.
    step(0.1f, 5);
    EXPECT_EQ(4u, slicer_->MousePositions().size());
    // Held while the finger is up or the board is closed.
    Release();
    step(0.1f, 10);
    EXPECT_EQ(4u, slicer_->MousePositions().size());
    slicer_->endOfSlicing = true;
    Press(aside);
    step(0.1f, 5);
    EXPECT_EQ(4u, slicer_->MousePositions().size());
    // Open again: the old points leave one a frame.
    slicer_->endOfSlicing = false;
    const float now = engine::Time::GetTime();
    auto old_points = [&] {
        int n = 0;
        for (const auto& p : slicer_->MousePositions()) n += p.m_Time < now;
        return n;
    };
    step(0.1f, 1);
    EXPECT_EQ(3, old_points());
    step(0.1f, 1);
    EXPECT_EQ(2, old_points());
}

}  // namespace
}  // namespace game::testing
