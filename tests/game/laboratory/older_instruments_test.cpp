// The older laboratory's ways into the vat: the choice of the next ingredient, refused choices,
// the mortar's taps and the grinder's hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/audio_controller.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "game/laboratory/older_laboratory_fixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Each test starts with the scene open in lab_, and the helpers carry one ingredient as far as the
// state a test wants. Tests that go through several cases shut the scene down and open it again,
// because a laboratory keeps its used ingredients and worked instruments. lab_ has to be assigned
// anew each time, as the old scene took its object along.
class OlderInstrumentsTest : public OlderLaboratoryTest {
protected:
    // Chooses the way and lays the current ingredient on its drop point; it arrives 0.5 s later.
    engine::GameObject* DropBy(const std::string& way) {
        // The choice comes first because it can change both the current ingredient and the drop
        // point, which are read right after it. The drop is tested by calling CheckIngridPos
        // directly, with no finger involved.
        lab_->UseCurrInstrument(way);
        engine::GameObject* current = lab_->CurrDefaultIngrid();
        Vector2 at = lab_->ChekingPos();
        current->GetTransform()->SetPosition({at.x, at.y, 0});
        lab_->CheckIngridPos(current);
        Seconds(0.55f);
        return current;
    }
    // Into the mortar, with its bar grown.
    void ToMortar() {
        // The first half second brings the ingredient in, the second lets the bar grow, and then
        // the mortar accepts presses. The ASSERT below leaves just this helper when it fails; the
        // calling test goes on.
        DropBy("mortar");
        Seconds(0.55f);
        ASSERT_EQ(PotionLaboratoryState::TOUCH_TO_MORTAN, lab_->stateOfLaboratory());
    }
    // Takes the same two waits as the mortar but ends in the grinder's own state, where a held
    // finger fills the bar.
    void ToGrinder() {
        DropBy("coffee_grinder");
        Seconds(0.55f);
        ASSERT_EQ(PotionLaboratoryState::TOUCH_TO_GRINDER, lab_->stateOfLaboratory());
    }
    // The lookup yields null once the mortar is hidden, and the result is dereferenced here, so
    // call this while the mortar is still shown.
    static Vector3 Mortar() { return Go("mortar")->GetTransform()->Position(); }
    // The middle of the grinder's collider.
    static Vector3 Grinder() { return Go("GrinderStand/coffee_grinder")->GetTransform()->Position() + Vector3(0, 0.8f, 0); }
    // A press in a frame of 1/64 s: its steps (8.5 and 0.5 times the frame) are exact in floats,
    // so a fill can land exactly on the mark.
    static void PressInExactFrame(Vector3 world) {
        // Steps the loop itself instead of using Press, whose frame length is not the one the
        // exact sums need.
        engine::Input::QueuePointerDown(ScreenOf(world));
        engine::Loop::Step(kExactFrame);
    }
    // 1/64 is a power of two, so 8.5/64 = 0.1328125 and 0.5/64 = 0.0078125 carry no rounding; 1/60
    // has no exact float.
    static constexpr float kExactFrame = 1.0f / 64.0f;
    int Warnings() const { return log_.Count(engine::LogType::Warning); }

    void SetUp() override {
        OlderLaboratoryTest::SetUp();
        // The base has to run first: it registers the laboratory module and clears the input
        // before the scene loads.
        lab_ = Open();
    }
    PotionLaboratory* lab_ = nullptr;
};

constexpr float kFrame = 1.0f / 60.0f;

// ---- which ingredient a way works on ----

TEST_F(OlderInstrumentsTest, AfterAnIngredientIsInEveryWayMakesANewOneCurrent) {
    // Every way gets a fresh laboratory in which one ingredient is already in the vat, so the
    // choice under test has to move on to another.
    for (const char* way : {"vat", "mortar", "coffee_grinder", "slicer"}) {
        SCOPED_TRACE(way);
        engine::GameObject* first = DropBy("vat");
        lab_->UseCurrInstrument(way);
        engine::GameObject* next = lab_->CurrDefaultIngrid();
        ASSERT_NE(nullptr, next);
        EXPECT_NE(first, next);
        EXPECT_TRUE(next->ActiveSelf());
        // Six are drawn at the start and the current one leaves the list: 5 remain after the first
        // choice, 4 after this one.
        EXPECT_EQ(4u, lab_->DefaultIngridList().size());
        // And the one after it too: more than two get in.
        if (std::string(way) == "vat") {
            next->GetTransform()->SetPosition({lab_->ChekingPos().x, lab_->ChekingPos().y, 0});
            lab_->CheckIngridPos(next);
            Seconds(0.55f);
            lab_->UseCurrInstrument("vat");
            EXPECT_NE(next, lab_->CurrDefaultIngrid());
            // Two of the six are in by now, so the count is 4 and the compared value 3. The third
            // choice has made another ingredient current but has not used it up.
            EXPECT_EQ(3, lab_->CountOfUsedIngrid() - 1);
        }
        engine::SceneManager::Shutdown();
        lab_ = Open();
    }
}

TEST_F(OlderInstrumentsTest, AFirstBoardOrGrinderChoiceKeepsAnIngredientNotYetIn) {
    for (const char* way : {"slicer", "coffee_grinder", "mortar"}) {
        SCOPED_TRACE(way);
        // Choosing the vat makes an ingredient current without dropping it. The second choice then
        // changes the way and keeps that ingredient, so the list stays at 5 and is not shortened
        // twice.
        lab_->UseCurrInstrument("vat");
        engine::GameObject* current = lab_->CurrDefaultIngrid();
        lab_->UseCurrInstrument(way);
        EXPECT_EQ(current, lab_->CurrDefaultIngrid());
        EXPECT_EQ(5u, lab_->DefaultIngridList().size());
        engine::SceneManager::Shutdown();
        lab_ = Open();
    }
}

TEST_F(OlderInstrumentsTest, AChoiceDuringAnInstrumentsWorkIsLoggedAndIgnored) {
    ToMortar();
    // Drop point and ingredient are noted before the refused calls, so that a choice which logs
    // its warning and still changes something is caught.
    Vector2 drop = lab_->ChekingPos();
    engine::GameObject* current = lab_->CurrDefaultIngrid();
    lab_->UseCurrInstrument("vat");
    lab_->ChoiceMethodOfCooking();
    lab_->UseCurrInstrument("slicer");
    // One warning for each of the three calls; asking for the choice of method is refused just
    // like naming an instrument.
    EXPECT_EQ(3, Warnings());
    EXPECT_TRUE(log_.Contains(engine::LogType::Warning, "an ingredient is in an instrument's work"));
    EXPECT_EQ(PotionLaboratoryState::TOUCH_TO_MORTAN, lab_->stateOfLaboratory());
    EXPECT_EQ(drop, lab_->ChekingPos());
    EXPECT_EQ(current, lab_->CurrDefaultIngrid());
}

TEST_F(OlderInstrumentsTest, TheMortarWorksOncePerVisit) {
    ToMortar();
    // One press adds 8.5/60, about 0.14, which lifts 0.94 well past the mark of 0.95 even after
    // the frame's drain.
    lab_->SetWorkProgress(0.94f);
    Press(Mortar());
    Release();
    Seconds(3.5f);  // the bar shrinks, the mortar pours and comes back hidden
    EXPECT_EQ(nullptr, Go("mortar"));
    EXPECT_EQ(5, lab_->CountOfUsedIngrid());
    EXPECT_EQ(PotionLaboratoryState::PUT_INGRID_TO_CONTAINER, lab_->stateOfLaboratory());
    Vector2 drop = lab_->ChekingPos();
    // The state is back to PUT_INGRID_TO_CONTAINER here, so this refusal comes from the mortar
    // having worked, not from work still going on.
    lab_->UseCurrInstrument("mortar");
    EXPECT_TRUE(log_.Contains(engine::LogType::Warning, "that instrument has worked already"));
    EXPECT_EQ(drop, lab_->ChekingPos());
    EXPECT_EQ(nullptr, Go("mortar"));
}

// ---- the mortar ----

TEST_F(OlderInstrumentsTest, TheMortarCompletesAtExactly095) {
    // The fill of one press, 0.1328125, puts the start at about 0.817, from where a single press
    // ends right on 0.95.
    const float step = PotionLaboratory::kMortarPerPress * kExactFrame;
    struct Case {
        const char* what;
        bool below;
        bool completes;
    };
    for (const Case c : {Case{"at 0.95", false, true}, Case{"a hair below", true, false}}) {
        SCOPED_TRACE(c.what);
        ToMortar();
        const float start = PotionLaboratory::kMortarDone - step;
        // Checks the arithmetic before the laboratory: if rounding kept the sum from being exactly
        // the mark, the case "at 0.95" would prove nothing.
        ASSERT_EQ(PotionLaboratory::kMortarDone, start + step);
        // nextafter gives the neighbouring smaller float, the least possible shortfall, so the
        // pair of cases separates "at least" from "more than".
        lab_->SetWorkProgress(c.below ? std::nextafter(start, 0.0f) : start);
        PressInExactFrame(Mortar());
        Release();
        Seconds(0.6f);
        EXPECT_EQ(c.completes ? PotionLaboratoryState::NONE : PotionLaboratoryState::TOUCH_TO_MORTAN,
                  lab_->stateOfLaboratory());
        EXPECT_EQ(!c.completes, Go("ProgressBar/Bar") != nullptr);
        engine::SceneManager::Shutdown();
        lab_ = Open();
    }
}

TEST_F(OlderInstrumentsTest, APressAddsOneFramesWorthAndTheDrainRunsPerFrame) {
    ToMortar();
    lab_->SetWorkProgress(0.5f);
    Press(Mortar());  // the press frame: one step in, one frame of drain
    // In numbers: 0.5 + 0.1417 - 0.005 = 0.6367. Ten more held frames each take 0.005, which
    // leaves 0.5867.
    EXPECT_NEAR(0.5f + PotionLaboratory::kMortarPerPress * kFrame - 0.005f, lab_->WorkProgress(), 1e-5f);
    for (int i = 0; i < 10; ++i) Frame();  // held: nothing more goes in
    EXPECT_NEAR(0.5f + PotionLaboratory::kMortarPerPress * kFrame - 0.055f, lab_->WorkProgress(), 1e-5f);
    Release();
    // Less than one frame's drain of 0.005, so without a lower limit the next frame would give
    // -0.003.
    lab_->SetWorkProgress(0.002f);
    Frame();
    EXPECT_EQ(0, lab_->WorkProgress());  // never below 0
}

TEST_F(OlderInstrumentsTest, TheReminderComesThreeAndAHalfSecondsAfterTheBarUnlessTheMortarIsPressed) {
    for (bool press : {false, true}) {
        SCOPED_TRACE(press);
        ToMortar();
        Seconds(1);
        if (press) Tap(Mortar());
        Seconds(2.6f);
        // 1 s and 2.6 s make 3.6 s, just past the 3.5 s at which the reminder is due; the tap in
        // between has to cancel it.
        EXPECT_EQ(!press, QLM::AudioController::IsSoundPlaying("kx-115", QLM::StreamGroup::VOICE));
        engine::SceneManager::Shutdown();
        lab_ = Open();
    }
}

// ---- the coffee grinder ----

TEST_F(OlderInstrumentsTest, TheGrinderNeedsMoreThan095) {
    const float step = PotionLaboratory::kGrinderPerSecond * kExactFrame;
    for (bool above : {false, true}) {
        SCOPED_TRACE(above);
        ToGrinder();
        // The grinder shares the mortar's mark but compares strictly: landing on 0.95 completes
        // the mortar and leaves the grinder waiting. The start is 0.95 - 0.0078125, about 0.942.
        const float start = PotionLaboratory::kMortarDone - step;
        ASSERT_EQ(PotionLaboratory::kMortarDone, start + step);
        lab_->SetWorkProgress(above ? std::nextafter(start, 1.0f) : start);
        PressInExactFrame(Grinder());  // one step of filling, then the finger is up
        Release();
        Seconds(0.6f);
        EXPECT_EQ(above ? PotionLaboratoryState::NONE : PotionLaboratoryState::TOUCH_TO_GRINDER,
                  lab_->stateOfLaboratory());
        engine::SceneManager::Shutdown();
        lab_ = Open();
    }
}

TEST_F(OlderInstrumentsTest, LettingGoDrainsTheGrinderAndPressingAgainFillsFromThere) {
    ToGrinder();
    // The press frame and 59 more make one second, which at 0.5 per second fills half the bar.
    // Below, the release frame and 29 more drain for half a second at the same rate, down to 0.25.
    Press(Grinder());
    for (int i = 0; i < 59; ++i) Frame();
    EXPECT_NEAR(0.5f, lab_->WorkProgress(), 0.01f);
    Release();
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_NEAR(0.25f, lab_->WorkProgress(), 0.01f);
    Press(Grinder());
    // Read after the press frame, whose fill is therefore already inside; the 30 frames that
    // follow add 0.25 to it.
    float from = lab_->WorkProgress();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(from + 0.25f, lab_->WorkProgress(), 0.01f);
    Release();
    Seconds(2);
    EXPECT_EQ(0, lab_->WorkProgress());  // drained to nothing, never below
    EXPECT_EQ(PotionLaboratoryState::TOUCH_TO_GRINDER, lab_->stateOfLaboratory());
}

TEST_F(OlderInstrumentsTest, AFullGrinderGrindsOnceHidesAndPromptsTheNext) {
    ToGrinder();
    // Each 1/60 s frame adds about 0.0083, so the press frame reaches 0.948 and the next 0.957,
    // past the mark; the third is a spare.
    lab_->SetWorkProgress(0.94f);
    Press(Grinder());
    Frame();
    Frame();
    Release();
    // Presses while the full bar shrinks do not grind again.
    Tap(Grinder());
    Tap(Grinder());
    Seconds(5);
    EXPECT_EQ(nullptr, Go("GrinderStand/coffee_grinder"));
    EXPECT_EQ(5, lab_->CountOfUsedIngrid());
    EXPECT_EQ(PotionLaboratoryState::PUT_INGRID_TO_CONTAINER, lab_->stateOfLaboratory());
    // A second grind might count late, so the count is read again after two more seconds; it would
    // show 4.
    Seconds(2);
    EXPECT_EQ(5, lab_->CountOfUsedIngrid());
}

}  // namespace
}  // namespace game::testing
