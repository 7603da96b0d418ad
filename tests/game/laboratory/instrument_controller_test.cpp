// The instrument component against the live laboratory: the grinder's finger follows only while
// the live controller grinds, both bars end at exactly 1 and hand back NONE, without a live
// controller it reads and writes no state, and a swipe cuts the board's ingredient into the bowl.
#include "game/laboratory/older/instrument_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/slicing/sliceable.h"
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
    std::unique_ptr<engine::Texture2D> texture_;
    std::unique_ptr<engine::Sprite> sprite_;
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

TEST_F(InstrumentControllerTest, ASwipeCutsTheBoardsIngredientInTwoAndPoursThePiecesIntoTheBowl) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(5);
    engine::Transform* carrier = engine::GameObject::Create("Carrier")->GetTransform();
    carrier->SetLocalPosition({1, -1, 0});
    engine::Transform* board = engine::GameObject::Create("Board")->GetTransform();
    board->SetParent(carrier, false);
    engine::Transform* shelf = engine::GameObject::Create("Pictures")->GetTransform();
    // Kept past the test body: the pieces draw from them until the scene ends.
    texture_ = std::make_unique<engine::Texture2D>(100, 100, engine::Color::White);
    sprite_ = std::make_unique<engine::Sprite>(texture_.get(), engine::Rect(0, 0, 100, 100));
    engine::Sprite& sprite = *sprite_;
    sprite.SetName("Toad");
    engine::GameObject* toad = engine::GameObject::Create("Toad");
    toad->GetTransform()->SetParent(shelf, false);
    toad->AddComponent<engine::SpriteRenderer>()->SetSprite(&sprite);
    toad->AddComponent<engine::Sliceable>();
    toad->SetActive(false);
    engine::Transform* bowl = engine::GameObject::Create("Bowl")->GetTransform();
    instruments_->_board = board;
    instruments_->_boardHolder = board;
    instruments_->_ingridsHolder = shelf;
    instruments_->_bowl = bowl;

    instruments_->ActiveIngridOnBoard(&sprite);
    ASSERT_EQ(board, toad->GetTransform()->Parent());
    EXPECT_TRUE(toad->ActiveSelf());
    EXPECT_EQ(engine::Vector3(1, -1, 0), toad->GetTransform()->Position());

    // The scene's per-frame caller: a swipe across the picture.
    auto frame = [this] {
        Frame();
        instruments_->IUpdate();
    };
    auto swipe = [&] {
        const engine::Vector3 from(-0.5f, -1, 0), to(2.5f, -1, 0);
        engine::Input::QueuePointerDown(ScreenOf(from));
        frame();
        for (int i = 1; i <= 10; ++i) {
            engine::Input::QueuePointerMove(ScreenOf(from + (to - from) * (static_cast<float>(i) / 10)));
            frame();
        }
        engine::Input::QueuePointerUp(ScreenOf(to));
        frame();
    };
    swipe();
    EXPECT_TRUE(instruments_->SlicedObjects().empty());  // not slicing yet
    instruments_->slicing = true;
    swipe();
    ASSERT_EQ(2u, instruments_->SlicedObjects().size());
    EXPECT_FALSE(instruments_->slicing);
    engine::Ref<engine::GameObject> first = instruments_->SlicedObjects()[0], second = instruments_->SlicedObjects()[1];
    EXPECT_NEAR(0.3f, first->GetTransform()->LocalPosition().x, 1e-4f);
    EXPECT_NEAR(0.07f, first->GetTransform()->LocalPosition().y, 1e-4f);
    EXPECT_NEAR(-0.4f, second->GetTransform()->LocalPosition().x, 1e-4f);
    EXPECT_FLOAT_EQ(-1, second->GetTransform()->Position().z);
    EXPECT_FALSE(first->GetComponent<engine::Collider2D>()->Enabled());
    // 0.7 s later the carrier goes to the bowl, the board tips, the pieces drop in and it comes back.
    Seconds(0.7f + 0.5f + 0.7f + 0.2f + 0.1f);
    EXPECT_EQ(bowl, first->GetTransform()->Parent());
    EXPECT_EQ(bowl, second->GetTransform()->Parent());
    Seconds(0.7f + 0.5f + 0.1f);
    EXPECT_EQ(engine::Vector3(1, -1, 0), carrier->LocalPosition());
    EXPECT_NEAR(0.13f, board->LocalScale().y, 1e-4f);
}

}  // namespace
}  // namespace game::testing
