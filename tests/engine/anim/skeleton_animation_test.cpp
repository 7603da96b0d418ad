/*
 * Checks the skeleton component on its own tracks first and then driven by an Animator. Skeletons
 * and controllers are parsed from JSON texts, and the frames are fixed steps of 1/8 s, so poses
 * and the moments of notices can be worked out by hand. The first fixture keeps the animation
 * state and a clock, and handlers on track entries write their notices with that clock's time. The
 * second puts an Animator and a SkeletonAnimation on one object and reads the result from the
 * drawn position of the body.
 */
#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_module.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/bone_follower.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"
#include "support/same_address.h"

namespace engine {
namespace {

// A customer: the hand swings 2 units to the right during "take"; "knock" lasts 1 s, "walk" 0.5 s.
constexpr const char* kSkeleton = R"({
  "bones": [
    {"name": "root"}, {"name": "Body", "parent": "root", "y": 1},
    {"name": "ShoulderL", "parent": "Body", "x": 0.5}, {"name": "Head", "parent": "Body", "y": 1, "rotation": 90}
  ],
  "slots": [{"name": "body", "bone": "Body", "attachment": "body"}, {"name": "1", "bone": "ShoulderL"}],
  "skins": [
    {"name": "default", "attachments": {"body": {"body": {}}, "1": {"5": {"sprite": "Game/Bottles#5"}}}},
    {"name": "PlompMama", "attachments": {"body": {"body": {"sprite": "Mama/body"}}}},
    {"name": "PlompPapa", "attachments": {"body": {"body": {"sprite": "Papa/body"}}}}
  ],
  "animations": [
    {"name": "take", "duration": 1.0, "bones": {"ShoulderL": [{"time": 0, "x": 0}, {"time": 1, "x": 2}]}},
    {"name": "knock", "duration": 1.0, "events": [{"time": 0.5, "name": "hit", "int": 2}]},
    {"name": "walk", "duration": 0.5, "attachments": {"1": [{"time": 0.25, "name": "5"}]}}
  ]
})";

class SkeletonAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data_ = SkeletonData::FromJson(Json::parse(kSkeleton), "test");
        go_ = GameObject::Create("PLOMP");
        skeleton_ = go_->AddComponent<SkeletonAnimation>();
        // The skin's name is given before the data, so that it is known when the skeleton is
        // built. The state is fetched last because it depends on that data.
        skeleton_->SetInitialSkinName("PlompMama");
        skeleton_->SetSkeletonDataAsset(data_.get());
        state_ = skeleton_->GetAnimationState();
    }
    // Frames of 1/8 s; now_ is the time at the end of the frame being run.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Moved on before the frame runs, because the handlers set by Watch read it from
            // inside the frame.
            now_ += 0.125f;
            EngineTest::Frames(1, 0.125f);
        }
    }
    // Notes every notice of an entry with the time it came.
    void Watch(TrackEntry* e) {
        // Copied into the handlers, which run long after this function has returned. An entry set
        // at once is watched only after SetAnimation has returned, so its start is missing from
        // the notices; a queued entry's start is seen.
        const std::string name = e->AnimationName();
        e->Start.Add([this, name](TrackEntry*) { notices_.push_back(name + " start " + std::to_string(now_)); });
        e->Complete.Add([this, name](TrackEntry*) { notices_.push_back(name + " complete " + std::to_string(now_)); });
        e->End.Add([this, name](TrackEntry*) { notices_.push_back(name + " end " + std::to_string(now_)); });
    }
    // Writes a time the way Watch does, so that expected and noted texts can be compared as
    // strings.
    static std::string At(const std::string& what, float t) { return what + " " + std::to_string(t); }

    std::unique_ptr<SkeletonData> data_;
    GameObject* go_ = nullptr;
    SkeletonAnimation* skeleton_ = nullptr;
    AnimationState* state_ = nullptr;
    std::vector<std::string> notices_;
    float now_ = 0;
};

// "knock" lasts 1 s. "walk" has delay 0 and waits for its end, so it starts at 1 s, and "take"
// starts 0.25 s after "walk" does, at 1.25 s.
TEST_F(SkeletonAnimationTest, QueuedEntryTakesOverWhenTheFirstEnds) {
    auto knock = state_->SetAnimation(0, "knock", false);
    ASSERT_TRUE(knock);
    EXPECT_FLOAT_EQ(knock->AnimationEnd(), 1.0f);
    Watch(knock.get());
    auto walk = state_->AddAnimation(0, "walk", true, 0);
    Watch(walk.get());
    // A positive delay counts from the start of the entry before it.
    auto take = state_->AddAnimation(0, "take", false, 0.25f);
    Watch(take.get());
    std::vector<std::string> hits;
    state_->Event.Add(
        [&](TrackEntry*, const SkeletonData::Event* e) { hits.push_back(e->name + std::to_string(e->intValue)); });

    Frames(8);
    // All three notices fall in the same frame and keep this order: the old entry completes and
    // ends before the new one starts.
    EXPECT_EQ(notices_, (std::vector<std::string>{At("knock complete", 1), At("knock end", 1), At("walk start", 1)}));
    EXPECT_EQ(state_->GetCurrent(0), walk);
    // The event lies at 0.5 s with the number 2, and a "knock" that is played once raises it once.
    EXPECT_EQ(hits, (std::vector<std::string>{"hit2"}));
    Frames(2);
    EXPECT_EQ(state_->GetCurrent(0), take);
    EXPECT_EQ(notices_.back(), At("take start", 1.25f));
    // A looping entry completes every pass; the last one holds its end and stays current.
    Frames(8);
    // "take" starts at 1.25 s and lasts 1 s, so it completes at 2.25 s, and with nothing queued
    // behind it no end follows. "walk" needs 0.5 s for a pass but was replaced after 0.25 s, so it
    // ends without completing.
    EXPECT_EQ(notices_,
              (std::vector<std::string>{At("knock complete", 1), At("knock end", 1), At("walk start", 1),
                                        At("walk end", 1.25f), At("take start", 1.25f), At("take complete", 2.25f)}));
    EXPECT_EQ(state_->GetCurrent(0), take);
}

TEST_F(SkeletonAnimationTest, SettingAnAnimationEndsTheCurrentAndDropsTheQueue) {
    auto walk = state_->SetAnimation(0, "walk", true);
    Watch(walk.get());
    auto queued = state_->AddAnimation(0, "take", false, 0);
    Watch(queued.get());
    // A delay of 0 is turned into the length of the entry before it, here the 0.5 s of "walk".
    EXPECT_FLOAT_EQ(queued->Delay(), 0.5f);
    Frames(3);  // 0.375 s into the first pass
    // Drops the queued "take" and ends "walk" during the call itself: the end is noted at 0.375 s,
    // before another frame has moved the clock.
    auto knock = state_->SetAnimation(0, "knock", false);
    Frames(12);
    // The 12 frames last 1.5 s, well past the point where "take" was due, and it sends no notice
    // at all, not even an end.
    EXPECT_EQ(notices_, (std::vector<std::string>{At("walk end", 0.375f)}));
    EXPECT_EQ(state_->GetCurrent(0), knock);
    EXPECT_TRUE(knock->IsComplete());

    ScopedLogCapture log;
    // An unknown name gives an empty entry and an error and leaves the track as it was, so a
    // caller has to test the result before using it.
    EXPECT_FALSE(state_->SetAnimation(0, "dance", false));
    EXPECT_TRUE(log.Contains(LogType::Error, "AnimationState: animation not found: dance"));
    EXPECT_EQ(state_->GetCurrent(0), knock);
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroFreezesTheTracks) {
    auto knock = state_->SetAnimation(0, "knock", false);
    // This is the scale of the component. The frames still run with their full step, but the track
    // time stays where it is.
    skeleton_->SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(knock->TrackTime(), 0);
    skeleton_->SetTimeScale(1);
    Frames(4);
    // Only the four frames after the scale is back count, 4 * 0.125 s; the frozen ones are not
    // made up for.
    EXPECT_FLOAT_EQ(knock->TrackTime(), 0.5f);
}

TEST_F(SkeletonAnimationTest, BoneFollowerStaysOnItsBone) {
    go_->GetTransform()->SetPosition(Vector3(10, 0, 0));
    // Builds objects under the skeleton's own object that mirror the bones, as the paths below
    // show. Code can hang things on them.
    GameObject* holder = BoneFollower::CreateBoneHierarchy(skeleton_);
    ASSERT_NE(holder, nullptr);
    Transform* hand = go_->GetTransform()->Find("SkeletonUtility-Root/root/Body/ShoulderL");
    Transform* head = go_->GetTransform()->Find("SkeletonUtility-Root/root/Body/Head");
    ASSERT_TRUE(hand && head);
    // Right before any frame has run: Body is 1 above the root and Head 1 above Body, which makes
    // 2.
    EXPECT_NEAR(head->Position().y, 2, 1e-5);
    EXPECT_NEAR(head->EulerAngles().z, 90, 1e-3);

    state_->SetAnimation(0, "take", false);
    Frames(4);  // halfway: one unit of the two to the right
    // The object stands at 10 and the shoulder at 0.5 in its rest pose. The keys are added to that
    // pose, so halfway gives 10 + 0.5 + 1 = 11.5, and the end 12.5.
    EXPECT_NEAR(hand->Position().x, 11.5f, 1e-4);
    EXPECT_NEAR(hand->Position().y, 1, 1e-4);
    Frames(8);  // held at the end
    EXPECT_NEAR(hand->Position().x, 12.5f, 1e-4);

    // A plain follower set up by hand.
    GameObject* bottle = GameObject::Create("Potion(Clone)");
    auto* follower = bottle->AddComponent<BoneFollower>();
    follower->SetSkeletonRenderer(skeleton_);
    follower->SetBoneName("Head");
    go_->GetTransform()->SetPosition(Vector3(0, -3, 0));
    // The follower takes its place during a frame, so one has to run after the object has moved.
    // The head is then at -3 + 2 = -1.
    Frames(1);
    EXPECT_NEAR(bottle->GetTransform()->Position().y, -1, 1e-4);
    EXPECT_NEAR(head->Position().y, -1, 1e-4);
}

TEST_F(SkeletonAnimationTest, SkinsAndAttachmentsDecideWhatIsDrawn) {
    // Lists what is drawn as "slot=sprite", in drawing order. A slot that shows nothing does not
    // appear.
    auto sprites = [&] {
        std::vector<std::string> out;
        for (const auto& item : skeleton_->Drawing()) out.push_back(item.slot + "=" + item.sprite);
        return out;
    };
    EXPECT_EQ(skeleton_->GetSkeleton()->SkinName(), "PlompMama");
    EXPECT_EQ(sprites(), (std::vector<std::string>{"body=Mama/body"}));

    ScopedLogCapture log;
    // Attachment "5" stands only in the default skin, yet it is found while "PlompMama" is set:
    // what the current skin lacks is looked up in the default one.
    EXPECT_TRUE(skeleton_->GetSkeleton()->SetAttachment("1", "5"));
    // A failed call changes nothing: further down the slot still shows the bottle set just before.
    EXPECT_FALSE(skeleton_->GetSkeleton()->SetAttachment("1", "28"));
    EXPECT_FALSE(skeleton_->GetSkeleton()->SetSkin("PigGrandma"));
    EXPECT_TRUE(log.Contains(LogType::Error, "attachment not found: 28, for slot: 1"));
    EXPECT_TRUE(log.Contains(LogType::Error, "skin not found: PigGrandma"));
    EXPECT_TRUE(skeleton_->GetSkeleton()->SetSkin("PlompPapa"));
    // The change of skin swaps the body's sprite and leaves the attachment that code put into slot
    // "1".
    EXPECT_EQ(sprites(), (std::vector<std::string>{"body=Papa/body", "1=Game/Bottles#5"}));

    // An attachment key acts when playback passes it; until then what code set stays.
    skeleton_->GetSkeleton()->SetAttachment("1", "");
    state_->SetAnimation(0, "walk", true);
    // Brings "walk" to 0.125 s, before its key at 0.25 s. The second frame reaches the key and the
    // bottle appears.
    Frames(1);
    EXPECT_EQ(sprites().size(), 1u);
    Frames(1);
    EXPECT_EQ(sprites().back(), "1=Game/Bottles#5");

    MeshRenderer* renderer = skeleton_->GetMeshRenderer();
    ASSERT_NE(renderer, nullptr);
    // Its box spans what is shown: sprites that cannot be loaded count as their bones' points.
    EXPECT_EQ(renderer->LocalBounds().Min(), Vector3(0, 1, 0));
    // The two slots that show something sit on Body at (0, 1) and ShoulderL at (0.5, 1). Head
    // carries no slot, so its height of 2 does not widen the box.
    EXPECT_EQ(renderer->LocalBounds().Max(), Vector3(0.5f, 1, 0));
    EXPECT_EQ(renderer->SortingLayerName(), "Default");
    renderer->SetSortingLayerName("MiddleLayer");
    renderer->SetSortingOrder(3);
    // Found through the object as well, so the renderer returned above is a component of that same
    // object.
    EXPECT_EQ(go_->GetComponent<MeshRenderer>()->SortingOrder(), 3);
}

// The new data has the address of the old, so an unchanged pointer must not keep the old skeleton
// in use.
TEST_F(SkeletonAnimationTest, DataMadeWhereTheOldDataLivedIsNotTakenForIt) {
    ASSERT_NE(skeleton_->GetSkeleton(), nullptr);
    SkeletonData* other = support::RemakeInPlace(data_.get());  // no bones, no slots
    support::LoadReference(skeleton_, "skeletonDataAsset", other);
    EXPECT_FALSE(skeleton_->IsValid()) << "the skeleton was built on the data that is gone";
    EXPECT_EQ(skeleton_->GetSkeleton(), nullptr);
    // Until this call there is no skeleton, and callers get null instead of one that points into
    // data that is gone. The argument false is enough to have it built on the new data.
    skeleton_->Initialize(false);
    ASSERT_NE(skeleton_->GetSkeleton(), nullptr);
    EXPECT_TRUE(skeleton_->GetSkeleton()->Bones().empty());
    Frames(2);
    EXPECT_TRUE(skeleton_->Drawing().empty());
}


// ---- driven by an animator ----

// A grave's zombie: "lying" keeps the body down, "up" raises it by 2 in 1 s, "idle" loops. The
// animator's states play clips of the same names; "wave" has no skeleton animation.
constexpr const char* kZombieSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "Body", "parent": "root", "y": 1}],
  "slots": [{"name": "body", "bone": "Body", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": {"body": {"body": {"sprite": "Zombie"}}}}],
  "animations": [
    {"name": "lying", "duration": 1.0, "bones": {"Body": [{"time": 0, "y": -2}, {"time": 1, "y": -2}]}},
    {"name": "up", "duration": 1.0, "bones": {"Body": [{"time": 0, "y": -2}, {"time": 1, "y": 0}]}},
    {"name": "idle", "duration": 2.0, "bones": {"Body": [{"time": 0, "y": 0}, {"time": 2, "y": 0}]}}
  ]
})";
// The clips have the same lengths as the skeleton animations of the same names. Only "up" leaves
// by itself: exit time 1.0 is the end of its clip, and "idle" follows.
constexpr const char* kZombieController = R"({
  "clips": [{"name": "lying", "length": 1.0, "loop": true}, {"name": "up", "length": 1.0},
            {"name": "idle", "length": 2.0, "loop": true}, {"name": "wave", "length": 1.0}],
  "layers": [{"name": "Base Layer", "default": "lying", "states": [
    {"name": "lying", "clip": "lying"}, {"name": "up", "clip": "up", "transitions": [{"to": "idle", "exitTime": 1.0}]},
    {"name": "idle", "clip": "idle"}, {"name": "wave", "clip": "wave"}]}]
})";

// Steps the loop directly, without EngineTest, and so registers the module itself. Animator and
// skeleton sit on the same object.
class AnimatorSkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAnimModule();
        data_ = SkeletonData::FromJson(Json::parse(kZombieSkeleton), "zombie");
        controller_ = AnimatorController::FromJson(Json::parse(kZombieController), "zombie");
        GameObject* go = GameObject::Create("Zombie");
        animator_ = go->AddComponent<Animator>();
        animator_->SetRuntimeAnimatorController(controller_.get());
        skeleton_ = go->AddComponent<SkeletonAnimation>();
        skeleton_->SetFollowAnimator(true);
        skeleton_->SetSkeletonDataAsset(data_.get());
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Loop::Step(0.125f);
    }
    // The rest height of 1 plus the offset of the animation: -1 for "lying", 1 for "idle", and -1
    // + 2t at t seconds into "up". The list must not be empty, which holds because the only slot
    // always shows the body.
    float BodyY() const { return skeleton_->Drawing().front().position.y; }
    // Needs a current entry on track 0. The test without following asks for the entry itself,
    // since there it is null.
    std::string Playing() const { return skeleton_->GetAnimationState()->GetCurrent(0)->AnimationName(); }

    std::unique_ptr<SkeletonData> data_;
    std::unique_ptr<AnimatorController> controller_;
    Animator* animator_ = nullptr;
    SkeletonAnimation* skeleton_ = nullptr;
};

TEST_F(AnimatorSkeletonTest, TheSkeletonPlaysTheClipOfEveryStateItsAnimatorEnters) {
    Frames(1);
    EXPECT_EQ(Playing(), "lying");
    EXPECT_NEAR(BodyY(), -1, 1e-4);
    animator_->Play("up");
    Frames(4);
    EXPECT_EQ(Playing(), "up");
    // Half a second into "up" gives -1 + 2 * 0.5 = 0. The tolerance is smaller than the 0.25 that
    // one frame moves the body.
    EXPECT_NEAR(BodyY(), 0, 0.15f);  // half way up
    // Nine frames since Play make 1.125 s, just past the exit time of "up" at 1 s.
    Frames(5);
    EXPECT_EQ(Playing(), "idle");  // the animator's own transition
    EXPECT_NEAR(BodyY(), 1, 1e-4);
    animator_->Play("wave");  // no such skeleton animation: the track stays
    Frames(2);
    EXPECT_EQ(Playing(), "idle");
    animator_->Play("up", 0, 0.5f);  // entered half way: the skeleton starts there too
    Frames(1);
    // Half way is 0.5 s, and one frame more makes 0.625 s: -1 + 2 * 0.625 = 0.25.
    EXPECT_NEAR(BodyY(), 0.25f, 0.01f);
    animator_->Play("up", 0, 0);  // a re-entry restarts it
    Frames(1);
    // The state is the same as before, so a change of name cannot announce the new entry. From 0,
    // one frame gives -1 + 2 * 0.125 = -0.75.
    EXPECT_NEAR(BodyY(), -0.75f, 0.01f);
    animator_->SetSpeed(2);  // the animator's speed runs the skeleton
    Frames(2);
    // Two frames at double speed add 0.5 s to the 0.125 s already played, which is 0.625 s again.
    EXPECT_NEAR(BodyY(), 0.25f, 0.01f);
}

// SetUp has switched following on, so it is switched off before the first frame. The animator goes
// on changing states while the track stays empty.
TEST_F(AnimatorSkeletonTest, WithoutFollowingTheAnimatorTheTracksAreTheCodes) {
    skeleton_->SetFollowAnimator(false);
    Frames(1);
    animator_->Play("up");
    Frames(2);
    EXPECT_EQ(skeleton_->GetAnimationState()->GetCurrent(0), nullptr);
}

}  // namespace
}  // namespace engine
