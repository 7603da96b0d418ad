/*
 * Runs the 2D trigger messages through whole frames, starting from one overlapping pair: a trigger
 * circle without a body and a box on a kinematic body. Both objects carry a recorder, and its list
 * of strings is what the tests compare. A test moves, disables or destroys one side, runs frames
 * where the message needs one, then reads what was heard. The lists are not cleared within a test,
 * so an expected list holds the whole history since SetUp.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

// Writes down the trigger messages its object hears.
class TriggerLog : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override { events.push_back("enter " + other->GetGameObject()->Name()); }
    void OnTriggerExit2D(Collider2D* other) override { events.push_back("exit " + other->GetGameObject()->Name()); }
    std::vector<std::string> events;
};

class TriggerTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        testing::EngineFixture::SetUp();
        // The suction spot: a static trigger. The ghost: a kinematic body with a collider.
        spot = MakeObject("spot", {0, 0, 0});
        // The circle gets no rigid body. The ghost's kinematic body is what lets the pair report
        // at all; TwoCollidersWithoutARigidBodyNeverMeet takes it away and hears nothing.
        spot->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
        spot_log = spot->AddComponent<TriggerLog>();
        // Half a unit from the spot's centre, so the two shapes overlap from the first frame and
        // no test has to bring them together.
        ghost = MakeObject("ghost", {0.5f, 0, 0});
        ghost->AddComponent<BoxCollider2D>();
        ghost->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        ghost_log = ghost->AddComponent<TriggerLog>();
    }
    GameObject* spot = nullptr;
    GameObject* ghost = nullptr;
    TriggerLog* spot_log = nullptr;
    TriggerLog* ghost_log = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(TriggerTest, BothSidesHearTheEnterOnceAndTheExitWhenMovedFarAway) {
    Frames(1);
    EXPECT_EQ(Events{"enter ghost"}, spot_log->events);
    EXPECT_EQ(Events{"enter spot"}, ghost_log->events);
    Frames(3);  // staying inside says nothing more
    EXPECT_EQ(1u, spot_log->events.size());

    spot->GetTransform()->SetPosition({1000, 1000, 0});
    Frames(1);
    EXPECT_EQ((Events{"enter ghost", "exit ghost"}), spot_log->events);
    EXPECT_EQ((Events{"enter spot", "exit spot"}), ghost_log->events);
}

TEST_F(TriggerTest, DestroyingOneSideExitsOnTheOther) {
    Frames(1);
    Object::Destroy(ghost);
    EXPECT_EQ(Events{"enter ghost"}, spot_log->events);  // the object lives to the end of the frame
    Frames(1);
    EXPECT_EQ((Events{"enter ghost", "exit ghost"}), spot_log->events);
    // One more frame shows that the exit is not repeated once the ghost is gone.
    Frames(1);
    EXPECT_EQ(2u, spot_log->events.size());
}

TEST_F(TriggerTest, DisablingTheTriggerOrDeactivatingExitsAtOnce) {
    Frames(1);
    // No frame runs before the next check, so the exit has to be sent from inside SetEnabled.
    // SetActive(false) below is held to the same rule.
    spot->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ((Events{"enter spot", "exit spot"}), ghost_log->events);
    spot->GetComponent<Collider2D>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ("enter spot", ghost_log->events.back());
    ghost->SetActive(false);
    EXPECT_EQ("exit ghost", spot_log->events.back());
}

TEST_F(TriggerTest, TwoCollidersWithoutARigidBodyNeverMeet) {
    // Removed at once and not with Destroy, which would leave the body in place for the first
    // frame and let the pair meet.
    Object::DestroyImmediate(ghost->GetComponent<Rigidbody2D>());
    Frames(2);
    EXPECT_TRUE(spot_log->events.empty());
    EXPECT_TRUE(ghost_log->events.empty());
}

TEST_F(TriggerTest, ADynamicBodyFallsIntoATriggerAndStopsWhenMadeKinematic) {
    Object::DestroyImmediate(ghost);
    GameObject* ground = MakeObject("ground", {0, -3, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    ground->SetTag("ground");
    GameObject* mimic = MakeObject("mimic", {0, 0, 0});
    mimic->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* rb = mimic->AddComponent<Rigidbody2D>();
    auto* log = mimic->AddComponent<TriggerLog>();
    // The mimic starts at the origin, where the spot stands. Without this move its first message
    // would be about the spot and not the ground.
    spot->GetTransform()->SetPosition({100, 0, 0});
    // Stops at the first message. The cap of 120 frames turns a body that never lands into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 120 && log->events.empty(); ++i) Frames(1);
    ASSERT_EQ(Events{"enter ground"}, log->events);
    // The ground is 1 high around y = -3, so its top is at -2.5. A mimic still above -1.9 would
    // have been told of the ground too early.
    EXPECT_LT(mimic->GetTransform()->Position().y, -1.9f);
    EXPECT_LT(rb->Velocity().y, -1.0f);

    rb->SetIsKinematic(true);
    // Read after the switch to kinematic. If gravity or the falling speed still worked on the
    // body, ten frames would change y.
    float y = mimic->GetTransform()->Position().y;
    Frames(10);
    EXPECT_FLOAT_EQ(y, mimic->GetTransform()->Position().y);
    EXPECT_EQ(Vector2(0, 0), rb->Velocity());
}

}  // namespace
}  // namespace engine
