// Bad data in animator controllers: a wrong member is one logged error naming the file and the
// member, it takes its default, and the state machine still plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/anim_module.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/event_window.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

// Receives the clip's animation event. The event names its function by the string "Tick", so the
// method has to be listed in Reflect under that same name, and the counter then shows how often
// the event came.
class Ticker : public Behaviour {
public:
    void Tick() { ++ticks; }
    void Reflect(FieldVisitor& f) override { f.Method("Tick", &Ticker::Tick); }
    int ticks = 0;
};

// Leaves out warnings and plain messages. The tests compare the whole returned list, so a second
// error fails them just as a missing one does.
std::vector<std::string> Errors(const CaptureSink& log) {
    std::vector<std::string> out;
    for (const auto& e : log.entries)
        if (e.type == LogType::Error) out.push_back(e.message);
    return out;
}

TEST(ControllerReaderTest, AStateOfImpossibleSpeedPlaysAtItsDefaultSpeed) {
    RegisterAnimModule();
    ScopedLogCapture log;
    auto controller = AnimatorController::FromJson(Json::parse(R"({
        "clips": [{"name": "bubble", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "Tick"}]}],
        "layers": [{"name": "Base", "states": [{"name": "boil", "clip": "bubble", "speed": 1e30}]}]})"),
                                                   "Cauldron.controller.json");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"Cauldron.controller.json: field 'layers[0].states[0].speed': "
                                                    "expected a number from -100 to 100, found 1e+30"});
    // 1e30 is a well-formed number, so only the range check can turn it down. The state then runs
    // at 1 instead of being clamped to 100.
    EXPECT_FLOAT_EQ(controller->Layers()[0].states[0].speed, 1);

    GameObject* go = GameObject::Create("Cauldron");
    auto* ticker = go->AddComponent<Ticker>();
    go->AddComponent<Animator>()->SetRuntimeAnimatorController(controller.get());
    for (int i = 0; i < 24; ++i) Loop::Step(0.125f);  // three passes
    // 24 steps of 0.125 s make 3 s. At speed 1 the 1 s loop passes its event at 0.5, 1.5 and 2.5
    // s, which gives three ticks.
    EXPECT_EQ(ticker->ticks, 3);
    // The Animator was given a raw pointer to the controller, so the object goes first, while the
    // controller is still in scope.
    Object::DestroyImmediate(go);
}

TEST(ControllerReaderTest, AWrongMemberTakesItsDefault) {
    struct Case {
        const char* doc;
        const char* error;
        std::function<void(const AnimatorController&)> kept;
    };
    // Each document has one wrong member, with the message it must cause and a check of what is
    // left. 3e9 is beyond the largest int, 2147483647, and is shown as 3000000000.0 because it was
    // parsed as a floating-point number.
    const Case cases[] = {
        {R"({"parameters": [{"name": "count", "type": "Int", "default": 3e9}]})",
         "field 'parameters[0].default': expected a whole number from -2147483648 to 2147483647, found 3000000000.0",
         [](const AnimatorController& c) { EXPECT_EQ(c.Parameters()[0].defaultInt, 0); }},
        {R"({"parameters": [{"name": "open", "type": "Bool", "default": 1}]})",
         "field 'parameters[0].default': expected true or false, found 1",
         [](const AnimatorController& c) { EXPECT_FALSE(c.Parameters()[0].defaultBool); }},
        {R"({"clips": [{"name": "stir", "length": "long", "loop": true}]})",
         "field 'clips[0].length': expected a number, found \"long\"",
         [](const AnimatorController& c) {
             EXPECT_FLOAT_EQ(c.AnimationClips()[0]->Length(), 0);
             // The member beside the wrong one is still read, so one bad length does not cost the
             // clip its loop flag.
             EXPECT_TRUE(c.AnimationClips()[0]->IsLooping());
         }},
        {R"({"clips": [{"name": "stir", "length": 1, "events": [{"time": 0.5, "function": "Tick", "int": 1e10}]}]})",
         "field 'clips[0].events[0].int': expected a whole number from -2147483648 to 2147483647, found 10000000000.0",
         [](const AnimatorController& c) {
             // ASSERT_EQ leaves only this lambda, which is enough to keep Events()[0] from being
             // read on an empty list.
             ASSERT_EQ(c.AnimationClips()[0]->Events().size(), 1u);
             EXPECT_TRUE(std::holds_alternative<std::monostate>(c.AnimationClips()[0]->Events()[0].parameter));
         }},
        {R"({"layers": [{"name": "Base", "states": [{"name": "idle"}, 5]}]})",
         "field 'layers[0].states[1]': expected an object, found 5",
         [](const AnimatorController& c) { EXPECT_EQ(c.Layers()[0].states.size(), 1u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        // Made anew in each round, so that the errors of an earlier case are not counted here.
        ScopedLogCapture log;
        auto controller = AnimatorController::FromJson(Json::parse(c.doc), "Owl.controller.json");
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(Errors(log), std::vector<std::string>{std::string("Owl.controller.json: ") + c.error});
        c.kept(*controller);
    }
}

TEST(EventWindowTest, PassesBeyondTheRangeOfIntStillFireTheirEvents) {
    const std::vector<float> times = {0.5f};
    int fired = 0;
    auto count = [&](size_t) {
        ++fired;
        return true;
    };
    // A second of a 1-s loop after three thousand million passes.
    ForEachPassedTime(times, 1.0f, true, {3e9, 3e9 + 1, false}, count);
    // The span holds a single event, at 3e9 + 0.5. Its ends need more than float precision: floats
    // near 3e9 lie 256 apart, so 3e9 + 1 would round back to 3e9 and nothing would fire.
    EXPECT_EQ(fired, 1);
    fired = 0;
    ForEachPassedTime(times, 1.0f, true, {0, 1e30, true}, count);
    // With one event in a pass, the count equals the passes walked. A span of 1e30 passes stops at
    // the limit instead of looping on.
    EXPECT_EQ(fired, kMaxPassesPerStep);
}

}  // namespace
}  // namespace engine
