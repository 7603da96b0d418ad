/*
 * Steps an Animator through a small two-layer controller parsed from JSON and checks states,
 * transitions, parameters and clip events. An EventLog on the same object receives the events and
 * records them in order, so one list shows what fired, how often and in which sequence. Time moves
 * either in frames of 1/8 s or, where a single long step matters, through a direct call to Update.
 * The expected numbers follow from the clip lengths and event times in kController, so a change
 * there shifts the results of many tests.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "support/engine_fixture.h"
#include "support/same_address.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// Receives the animation events and notes when each arrived.
class EventLog : public Behaviour {
public:
    void Hit() { calls.push_back("Hit"); }
    void Other() { calls.push_back("Other"); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    // Starts the talking layer, as a speaking heroine does from her clips.
    void Talk() {
        calls.push_back("Talk");
        GetComponent<Animator>()->Play("talk_without_body", 1, 0);
    }
    // Leaves the state the event belongs to.
    void Leave() {
        calls.push_back("Leave");
        GetComponent<Animator>()->Play("idle", 0, 0);
    }
    // Clip events find their methods by these names, which must match the "function" values in the
    // controller data. Say also receives the event's "string".
    void Reflect(FieldVisitor& f) override {
        f.Method("Talk", &EventLog::Talk);
        f.Method("Leave", &EventLog::Leave);
        f.Method("Hit", &EventLog::Hit);
        f.Method("Other", &EventLog::Other);
        f.Method("Say", &EventLog::Say);
    }
    std::vector<std::string> calls;
};

// idle (2 s, loops) --GetBag--> throw (1 s) --end--> idle; walk (1 s, loops); any state --fright--> fright.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "GetBag", "type": "Trigger"}, {"name": "fright", "type": "Trigger"},
    {"name": "random_idle", "type": "Int", "default": 2}, {"name": "speed", "type": "Float", "default": 0.5},
    {"name": "IsSpeak", "type": "Bool"}
  ],
  "clips": [
    {"name": "idle", "length": 2.0, "loop": true},
    {"name": "throw", "length": 1.0, "events": [{"time": 0.4, "function": "Hit"}, {"time": 0.8, "function": "Say", "string": "splash"}]},
    {"name": "walk", "length": 1.0, "loop": true, "events": [{"time": 0.25, "function": "Hit"}, {"time": 0.75, "function": "Other"}]},
    {"name": "fright", "length": 0.5},
    {"name": "speak", "length": 1.0, "events": [{"time": 0.2, "function": "Talk"}, {"time": 0.4, "function": "Hit"},
                                                 {"time": 0.6, "function": "Leave"}, {"time": 0.8, "function": "Other"}]}
  ],
  "layers": [
    {"name": "Base Layer", "default": "idle", "states": [
      {"name": "idle", "clip": "idle", "transitions": [{"to": "throw", "conditions": [{"parameter": "GetBag"}]}]},
      {"name": "throw", "clip": "throw", "transitions": [{"to": "idle", "exitTime": 1.0}]},
      {"name": "walk", "clip": "walk"},
      {"name": "fright", "clip": "fright"},
      {"name": "speak", "clip": "speak"}
    ], "anyState": [{"to": "fright", "conditions": [{"parameter": "fright"}], "canTransitionToSelf": false}]},
    {"name": "Talk", "weight": 1, "default": "empty", "states": [
      {"name": "empty"}, {"name": "talk_without_body", "clip": {"name": "talk", "length": 0.6, "loop": true}}
    ]}
  ]
})";

// Gives each test a fresh object in the controller's default states: "idle" on layer 0 and "empty"
// on layer 1.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller_ = AnimatorController::FromJson(Json::parse(kController), "test");
        go_ = GameObject::Create("Plompi");
        // The receiver has to sit on the same object as the Animator, or events end in the "has no
        // receiver" error.
        log_ = go_->AddComponent<EventLog>();
        animator_ = go_->AddComponent<Animator>();
        animator_->SetRuntimeAnimatorController(controller_.get());
    }
    // Frames of 1/8 s, a step that adds up without rounding.
    static void Frames(int n) { EngineTest::Frames(n, 0.125f); }
    // During a cross-fade this is still the state being left. With a controller that has no layers
    // it is an empty string.
    std::string State(int layer = 0) const { return animator_->GetCurrentAnimatorStateInfo(layer).name; }

    // The fixture owns the controller and the animator gets a plain pointer, so this must stay
    // alive while the animator uses it.
    std::unique_ptr<AnimatorController> controller_;
    GameObject* go_ = nullptr;
    EventLog* log_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, EventFiresOncePerPassOfALoopingClip) {
    animator_->Play("walk", 0, 0);
    // The events at 0.25 and 0.75 fall exactly on frame ends, the second and sixth of each pass.
    // Each must fire in the frame that reaches it and not again in the one that starts there:
    // three passes give six calls.
    Frames(24);  // three passes of 1 s
    EXPECT_EQ(log_->calls, (std::vector<std::string>{"Hit", "Other", "Hit", "Other", "Hit", "Other"}));
}

TEST_F(AnimatorTest, FrameThatSkipsPassesFiresEveryEventInOrder) {
    struct Case {
        const char* state;
        float step;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // 0.25, 0.75, 1.25, 1.75, 2.25
        {"walk", 2.5f, {"Hit", "Other", "Hit", "Other", "Hit"}},
        // A clip that does not loop passes its events once, however far the frame jumps.
        {"throw", 5.0f, {"Hit", "Say splash"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The log is shared by the cases, so what the previous one recorded has to go first.
        log_->calls.clear();
        animator_->Play(c.state, 0, 0);
        // A single step, not several frames: 2.5 s of "walk" is two whole passes and a half. In
        // the "throw" case the state ends after 1 s, and "idle", which follows it, has no events
        // to add.
        animator_->Update(c.step);
        EXPECT_EQ(log_->calls, c.expected);
    }
}

TEST_F(AnimatorTest, EventThatStartsAStateStopsOnlyThatLayersEvents) {
    animator_->Play("speak", 0, 0);
    // One step covers the whole clip, with events at 0.2, 0.4, 0.6 and 0.8. Talk at 0.2 starts a
    // state on the other layer, so Hit at 0.4 still fires. Leave at 0.6 replaces this layer's own
    // state, so Other at 0.8 never comes.
    animator_->Update(1.0f);
    // Starting the talk on layer 1 leaves the rest of layer 0's frame alone; leaving "speak"
    // drops what was left of its clip.
    EXPECT_EQ(log_->calls, (std::vector<std::string>{"Talk", "Hit", "Leave"}));
    EXPECT_EQ(State(0), "idle");
    EXPECT_EQ(State(1), "talk_without_body");
}

TEST_F(AnimatorTest, EventsNeedAReceiver) {
    ScopedLogCapture log;
    // Immediate, so the receiver is gone before the next update. The log_ pointer is dead from
    // here on and must not be used.
    Object::DestroyImmediate(log_);
    animator_->Play("walk", 0, 0);
    // Far enough for the event at 0.25 but not for the one at 0.75.
    animator_->Update(0.3f);
    EXPECT_TRUE(log.Contains(LogType::Error, "AnimationEvent 'Hit' on animation 'walk' has no receiver!"));
}

TEST_F(AnimatorTest, TriggerStartsItsTransitionAndIsConsumed) {
    // With no trigger set, time alone does not leave "idle": its one transition waits for GetBag.
    Frames(3);
    EXPECT_EQ(State(), "idle");
    animator_->SetTrigger("GetBag");
    Frames(1);
    EXPECT_EQ(State(), "throw");
    // A trigger can be read like a Bool, and starting the transition has cleared it.
    EXPECT_FALSE(animator_->GetBool("GetBag"));
    // The throw's exit time brings idle back after exactly its length; the rest of that frame
    // already belongs to idle.
    Frames(6);
    // The frame that took the trigger already played 0.125 s of "throw"; with six more the state
    // stands at 0.875 s of its 1 s.
    EXPECT_EQ(State(), "throw");
    Frames(2);
    EXPECT_EQ(State(), "idle");
    // Nine frames since the trigger make 1.125 s. The throw uses 1 s and the remaining 0.125 s
    // goes to "idle", whose length is 2 s, giving 0.0625.
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f / 2.0f);
    EXPECT_EQ(log_->calls, (std::vector<std::string>{"Hit", "Say splash"}));
}

TEST_F(AnimatorTest, AnyStateTriggerLeavesEveryState) {
    animator_->Play("walk", 0, 0);
    // "walk" has no transitions of its own, so the change to "fright" can come from the any-state
    // entry alone.
    animator_->SetTrigger("fright");
    Frames(1);
    EXPECT_EQ(State(), "fright");
    // Not into itself: the trigger waits.
    animator_->SetTrigger("fright");
    Frames(1);
    EXPECT_EQ(State(), "fright");
    // Still set because canTransitionToSelf is false: a transition that may not start does not
    // consume its trigger.
    EXPECT_TRUE(animator_->GetBool("fright"));
}

TEST_F(AnimatorTest, CrossFadeEndsInTheNewState) {
    Frames(1);
    // Over a tenth of idle's 2 s, the walk starting at half its length.
    animator_->CrossFade("walk", 0.1f, 0, 0.5f);
    // The fade counts as begun at once, before a frame has passed. Until it ends, the current
    // state is the old one and the target is found through the next-state info.
    EXPECT_TRUE(animator_->IsInTransition(0));
    EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "walk");
    EXPECT_EQ(State(), "idle");
    // The fade lasts 0.1 × 2 s = 0.2 s. One frame reaches 0.125 s and is still inside it; the
    // second reaches 0.25 s and ends it.
    Frames(1);
    EXPECT_TRUE(animator_->IsInTransition(0));
    Frames(1);
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_EQ(State(), "walk");
    // The walk has been running since the fade began: 0.5 plus two frames of 0.125 s on a 1 s
    // clip. Its Hit at 0.25 lies before the starting point and so is not fired.
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // The walk's event at 0.75 came while blending in.
    EXPECT_EQ(log_->calls, (std::vector<std::string>{"Other"}));
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTimeIsStopped) {
    GameObject* other = GameObject::Create("Menu");
    auto* unscaled = other->AddComponent<Animator>();
    // Two animators share one controller, yet each keeps its own state and time, as the different
    // results below show.
    unscaled->SetRuntimeAnimatorController(controller_.get());
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0);
    Frames(5);
    // Five frames are 0.625 s of unscaled time in the 2 s idle clip, while the fixture's animator,
    // on scaled time, does not move.
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.625f / 2.0f);
    EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, PlayOnAnotherLayerFromANormalizedTime) {
    animator_->Play("talk_without_body", 1, 0.5f);
    AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(1);
    // A state answers to its bare name and to the name with its layer in front.
    EXPECT_TRUE(info.IsName("talk_without_body"));
    EXPECT_TRUE(info.IsName("Talk.talk_without_body"));
    EXPECT_FLOAT_EQ(info.length, 0.6f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_EQ(State(0), "idle");
    // Without a time, a state already playing goes on.
    Frames(1);
    animator_->Play("talk_without_body", 1);
    // Half the clip plus one frame of 0.125 s in 0.6 s, about 0.708. A restart would have brought
    // it back to 0. The tolerance is there because 0.6 has no exact binary form.
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f + 0.125f / 0.6f, 1e-5);
    // The layer is found by the state's name.
    animator_->Play("empty");
    EXPECT_EQ(State(1), "empty");
}

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndDefaults) {
    ASSERT_EQ(animator_->ParameterCount(), 5);  // in the order the data lists them
    EXPECT_EQ(animator_->GetParameter(2)->name, "random_idle");
    EXPECT_EQ(animator_->GetParameter(2)->type, AnimatorControllerParameterType::Int);
    EXPECT_EQ(animator_->GetInteger("random_idle"), 2);
    EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 0.5f);
    animator_->SetInteger("random_idle", 4);
    animator_->SetBool("IsSpeak", true);
    // The hash of a name reaches the same parameter as the name itself, which the read by name
    // below confirms.
    animator_->SetFloat(Animator::StringToHash("speed"), 1.5f);
    EXPECT_EQ(animator_->GetInteger("random_idle"), 4);
    EXPECT_TRUE(animator_->GetBool("IsSpeak"));
    EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 1.5f);

    ScopedLogCapture log;
    // A setter of the wrong type warns and changes nothing: the Int keeps the 4 it was given
    // above.
    animator_->SetFloat("random_idle", 1);
    animator_->SetTrigger("nothing");
    EXPECT_EQ(animator_->GetInteger("random_idle"), 4);
    EXPECT_TRUE(log.Contains(LogType::Warning, "parameter 'random_idle' is a Int, not a Float."));
    EXPECT_TRUE(log.Contains(LogType::Warning, "parameter 'nothing' does not exist."));
}

TEST_F(AnimatorTest, DisablingResetsUnlessTheStateIsKept) {
    animator_->Play("walk", 0, 0.5f);
    animator_->SetInteger("random_idle", 5);
    // Disabling drops both the playing state and the parameter values, so after enabling the
    // animator is back in "idle" with random_idle at its default of 2 instead of 5.
    animator_->SetEnabled(false);
    animator_->SetEnabled(true);
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(animator_->GetInteger("random_idle"), 2);

    // Set before the animator goes inactive, since that is when the state would be lost. This time
    // the whole object is switched off, which disables the animator by another route.
    animator_->SetKeepAnimatorControllerStateOnDisable(true);
    animator_->Play("walk", 0, 0.5f);
    go_->SetActive(false);
    go_->SetActive(true);
    EXPECT_EQ(State(), "walk");
    // The time is kept as well as the state; no frame runs in between, so it is still exactly 0.5.
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ControllerFromTheResourceFolderListsItsClips) {
    testsupport::TempFolder dir("anim");
    dir.Write("Anim/Owl.controller.json", kController);
    Application::SetAssetsPath(dir.String());

    // The resource name leaves out the ".controller.json" ending and is relative to the assets
    // path set above.
    auto* loaded = Resources::Load<AnimatorController>("Anim/Owl");
    ASSERT_NE(loaded, nullptr);
    std::vector<std::pair<std::string, float>> clips;
    for (AnimationClip* c : loaded->AnimationClips()) clips.emplace_back(c->Name(), c->Length());
    // Clips from the "clips" list come first, in data order. "talk", which is written inside a
    // state of the second layer, follows them.
    EXPECT_EQ(clips,
              (std::vector<std::pair<std::string, float>>{
                  {"idle", 2.0f}, {"throw", 1.0f}, {"walk", 1.0f}, {"fright", 0.5f}, {"speak", 1.0f}, {"talk", 0.6f}}));
    ASSERT_NE(loaded->FindClip("throw"), nullptr);
    EXPECT_EQ(loaded->FindClip("throw")->Events()[1].functionName, "Say");
    // A clip name that is not in the controller gives null, so callers have to check the result.
    EXPECT_EQ(loaded->FindClip("ShakeOwl"), nullptr);
    EXPECT_EQ(Resources::LoadAll<AnimatorController>("Anim").size(), 1u);
}

// A pumpkin's jump follows its "jumpSpeed": the pace changes when the value does, mid-pass.
TEST_F(AnimatorTest, AStateWhoseSpeedFollowsAParameterChangesPaceWithIt) {
    // Opened before parsing, because the warnings about speed parameters come from FromJson and
    // not from playing the state.
    ScopedLogCapture log;
    auto controller = AnimatorController::FromJson(Json::parse(R"({
        "parameters": [{"name": "jumpSpeed", "type": "Float", "default": 1}, {"name": "hit", "type": "Trigger"}],
        "clips": [{"name": "atack", "length": 1.0, "events": [{"time": 0.75, "function": "Hit"}]}],
        "layers": [{"name": "Base", "states": [
            {"name": "atack", "clip": "atack", "speed": 2, "speedParameter": "jumpSpeed"},
            {"name": "idel", "speedParameter": "jumpSped"},
            {"name": "atack2", "clip": "atack", "speedParameter": "hit"}]}]})"),
                                                   "AngryPumpkin.controller.json");
    ASSERT_NE(controller, nullptr);
    // A name that is no Float parameter is logged, and that state plays at its own speed.
    std::vector<std::string> warnings;
    for (const auto& e : log.entries)
        if (e.type == LogType::Warning) warnings.push_back(e.message);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "AngryPumpkin.controller.json: state 'idel' takes its speed from 'jumpSped', which is no "
                            "Float parameter; it plays at its own speed",
                            "AngryPumpkin.controller.json: state 'atack2' takes its speed from 'hit', which is no "
                            "Float parameter; it plays at its own speed"}));
    animator_->SetRuntimeAnimatorController(controller.get());
    auto normalized = [&] { return animator_->GetCurrentAnimatorStateInfo(0).normalizedTime; };

    animator_->Play("atack", 0, 0);
    animator_->SetFloat("jumpSpeed", 0.25f);  // 2 × 0.25: half the clip's pace
    Frames(2);
    // Two frames are 0.25 s, and at half pace they cover 0.125 of the 1 s clip.
    EXPECT_FLOAT_EQ(normalized(), 0.125f);
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).speedMultiplier, 0.25f);
    animator_->SetFloat("jumpSpeed", 1.5f);  // three times the pace from here on
    Frames(1);
    // The pace is now 2 × 1.5 = 3, so one frame adds 0.375 to the 0.125 already played. The time
    // passed so far is not rescaled. The event at 0.75 is still ahead.
    EXPECT_FLOAT_EQ(normalized(), 0.5f);
    EXPECT_TRUE(log_->calls.empty());
    // Another 0.375 brings the clip to 0.875 and past its event.
    Frames(1);
    EXPECT_EQ(log_->calls, std::vector<std::string>{"Hit"});

    for (const char* own_speed : {"idel", "atack2"}) {
        SCOPED_TRACE(own_speed);
        animator_->Play(own_speed, 0, 0);
        Frames(2);
        // Both states run at their own speed of 1, so 0.25 s gives 0.25. "atack2" plays the 1 s
        // clip; "idel" has no clip, and its time is measured as if it were 1 s long.
        EXPECT_FLOAT_EQ(normalized(), 0.25f);
        EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).speedMultiplier, 1);
    }
}

TEST_F(AnimatorTest, AControllerMadeWhereTheOldOneLivedIsBoundAfresh) {
    animator_->Play("walk", 0, 0);
    // The new controller has no layers and no parameters; the animator was built for two layers.
    AnimatorController* other = support::RemakeInPlace(controller_.get());
    support::LoadReference(animator_, "runtimeAnimatorController", other);
    // The first use after the swap, with a parameter the new controller lacks. It must not reach
    // into values laid out for the old controller's five parameters.
    animator_->SetFloat("speed", 1);
    EXPECT_EQ(animator_->RuntimeAnimatorController(), other);
    ASSERT_EQ(animator_->LayerCount(), 0);
    EXPECT_TRUE(animator_->Parameters().empty());
    // Stepping with no layers has to work too; the state name is then empty.
    Frames(2);
    EXPECT_EQ(State(), "");
}

}  // namespace
}  // namespace engine
