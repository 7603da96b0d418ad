/*
 * Drives the abstract touch controller through a small probe subclass, to pin how pointer input
 * becomes touch steps and how an object is picked up, dragged and let go. The probe records its
 * steps and counts callbacks, and the tests call its pick and release directly while simulated
 * presses set the pointer position. The fixture supplies what the controller works with: a tagged
 * main camera and one box with a collider.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "game/laboratory/a_base_controller.h"
#include "game/laboratory/laboratory_fixture.h"

namespace game {
namespace {

// Records the touch steps, and picks, drags or lets go as a test asks.
class ProbeController : public ABaseController {
public:
    std::vector<std::string> steps;
    // These count callbacks run, not calls to Pick or LetGo, so a call that finds nothing leaves
    // them unchanged.
    int picked = 0, released = 0;
    bool dragOnHold = false;

    void Pick() { TakeObject([this] { ++picked; }); }
    void LetGo() { ReleseObject([this] { ++released; }); }
    engine::GameObject* Held() const { return _takenObject.Get(); }

protected:
    void InitAwake() override {}
    void InitStart() override {}
    void SUpdate() override {}
    void OnTouchDown() override { steps.push_back("down"); }
    void OnTouch() override {
        steps.push_back("hold");
        if (dragOnHold) DragItem();
    }
    void OnTouchUp() override { steps.push_back("up"); }
};

class BaseControllerTest : public testing::LaboratoryTest {
protected:
    void SetUp() override {
        LaboratoryTest::SetUp();
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(5);
        probe_ = engine::GameObject::Create("Probe")->AddComponent<ProbeController>();
        box_ = engine::GameObject::Create("Box");
        // A press at (2, 1) hits the box and one at (-3, -3) misses it. The depth of 3 is
        // deliberately not zero, so the drag test can see it change.
        box_->GetTransform()->SetPosition({2, 1, 3});
        box_->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        Frame();
    }
    ProbeController* probe_ = nullptr;
    engine::GameObject* box_ = nullptr;
};

TEST_F(BaseControllerTest, AtMostOneTouchStepRunsAFrameAndAPressFrameOnlyPresses) {
    // Both events are queued before a single frame runs. The second frame shows that the release
    // is not merely postponed.
    engine::Input::QueuePointerDown(ScreenOf({0, 0, 0}));
    engine::Input::QueuePointerUp(ScreenOf({0, 0, 0}));
    Frame();
    Frame();
    EXPECT_EQ(probe_->steps, (std::vector<std::string>{"down"}));  // the release in the press frame is lost
    probe_->steps.clear();
    Press({0, 0, 0});
    MoveTo({1, 0, 0});
    Release({1, 0, 0});
    Frame();
    EXPECT_EQ(probe_->steps, (std::vector<std::string>{"down", "hold", "up"}));
}

TEST_F(BaseControllerTest, APressOnEmptySpaceKeepsWhatIsHeldAndCallsNothing) {
    Press({2, 1, 0});
    probe_->Pick();
    ASSERT_EQ(probe_->Held(), box_);
    Release({2, 1, 0});
    Press({-3, -3, 0});
    // The pointer is over empty space, so nothing is taken, the callback stays silent and the
    // count remains 1. The box is still held because lifting the pointer does not drop it; only
    // LetGo does here.
    probe_->Pick();
    EXPECT_EQ(probe_->Held(), box_);
    EXPECT_EQ(probe_->picked, 1);
    probe_->LetGo();
    probe_->LetGo();  // nothing held any more
    EXPECT_EQ(probe_->released, 1);
    EXPECT_EQ(probe_->Held(), nullptr);
    Release({-3, -3, 0});
}

TEST_F(BaseControllerTest, ADraggedObjectSitsUnderTheFingerAtZDepthZero) {
    Press({2, 1, 0});
    probe_->Pick();
    // Takes effect on the next held frame, which the move below produces.
    probe_->dragOnHold = true;
    MoveTo({-1, 2, 0});
    const engine::Vector3 at = box_->GetTransform()->Position();
    EXPECT_NEAR(at.x, -1, 1e-4);
    EXPECT_NEAR(at.y, 2, 1e-4);
    // Depth goes from 3 to exactly 0, while x and y pass through screen coordinates and need a
    // tolerance.
    EXPECT_EQ(at.z, 0);
    Release({-1, 2, 0});
}

}  // namespace
}  // namespace game
