// The rate-me panel's components, on a copy of the game's panel template.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/instantiate.h"
#include "engine/data/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/ordered_views_manager.h"
#include "rate_me_fixture.h"
#include "services/rateme/close_button.h"
#include "services/rateme/panel_script.h"
#include "services/rateme/rate_button_script.h"
#include "services/rateme/rate_me_module.h"
#include "services/rateme/star_script.h"

namespace RateMePlugin {
namespace {

// Exercises the star, rate button, background and close button components with their real
// handlers, mostly on a copy of the panel prefab. MakePanel stores that copy in panel_, and Part,
// Alpha, Press and RateButton all read it, so it has to run before them. The verdict travels from
// a pressed star into RateMeModule's static state, where the rate button and the expectations pick
// it up. Tests that don't call MakePanel build bare objects or let ShowDialogue deal with the
// panel.
class PanelComponentsTest : public QLM::testing::RateMeTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which copies the prefab into the test's assets only
        // when this flag is already true.
        with_panel_ = true;
        RateMeTest::SetUp();
    }
    // A copy of the template, shown.
    engine::GameObject* MakePanel() {
        panel_ = engine::Instantiate(engine::Resources::Load<engine::GameObject>(RateMeModule::kPanelTemplate));
        Step();
        return panel_;
    }
    // Returns null for a path the prefab lacks. Alpha, Press and RateButton dereference the result
    // directly, so their names must exist under Background/Dialog.
    engine::GameObject* Part(const std::string& path) const {
        engine::Transform* t = panel_->GetTransform()->Find("Background/Dialog/" + path);
        return t ? t->GetGameObject() : nullptr;
    }
    float Alpha(const std::string& path) const { return Part(path)->GetComponent<engine::Image>()->GetColor().a; }
    void Press(const std::string& star) {
        engine::PointerEventData data;
        Part(star)->GetComponent<StarScript>()->OnPointerDown(data);
    }
    engine::Button* RateButton() const { return Part("Rate")->GetComponent<engine::Button>(); }

    engine::GameObject* panel_ = nullptr;
};

TEST_F(PanelComponentsTest, TheTouchedStarAndTheStarsToItsLeftLight) {
    MakePanel();
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(Alpha("Star" + std::to_string(i)), StarScript::kDimAlpha);
    Press("Star3");
    // With Star3 pressed, stars 1 to 3 are opaque and 4 and 5 keep the dim alpha. Three stars
    // still count as a negative verdict; the fourth makes it positive.
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(Alpha("Star" + std::to_string(i)), i <= 3 ? 1.0f : StarScript::kDimAlpha) << i;
    EXPECT_FALSE(RateMeModule::positive());
    Press("Star4");
    EXPECT_TRUE(RateMeModule::positive());
    // Going from four stars down to one must dim star 2 again, so a press sets the whole row and
    // doesn't just add light.
    Press("Star1");
    EXPECT_FLOAT_EQ(Alpha("Star2"), StarScript::kDimAlpha);
}

TEST_F(PanelComponentsTest, TheRateButtonWaitsForAStarAndThenPassesItsVerdict) {
    MakePanel();
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
    EXPECT_FALSE(RateButton()->Interactable());
    // Calls the handler directly, past the button's non-interactable state, to show that the
    // script itself also refuses to rate without a star.
    RateButton()->GetComponent<RateButtonScript>()->OnButtonClick();
    EXPECT_TRUE(RateMeModule::IsVisible()) << "no star yet";
    Press("Star2");
    EXPECT_TRUE(RateButton()->Interactable());
    RateButton()->GetComponent<RateButtonScript>()->OnButtonClick();
    EXPECT_FALSE(RateMeModule::IsVisible());
    EXPECT_EQ(RateMeModule::negative_val(), 1);
}

TEST_F(PanelComponentsTest, ARateButtonIgnoringTheStarsRatesPositivelyAtOnce) {
    auto* go = engine::GameObject::Create("Rate");
    auto* button = go->AddComponent<engine::Button>();
    // The object is inactive while the script is added, so ignoreStars is already true when
    // SetActive(true) brings it to life.
    go->SetActive(false);
    auto* script = go->AddComponent<RateButtonScript>();
    script->ignoreStars = true;
    go->SetActive(true);
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
    EXPECT_TRUE(button->Interactable());
    script->OnButtonClick();
    EXPECT_EQ(RateMeModule::positive_val(), 1);
    EXPECT_FALSE(RateMeModule::IsVisible());
}

TEST_F(PanelComponentsTest, TheBackgroundFadesInOnTheUnscaledClockAboveEveryView) {
    // At time scale 0 the scaled clock stands still, so the fade can finish below only if it runs
    // on unscaled time.
    engine::Time::SetTimeScale(0);
    MakePanel();
    auto* background = panel_->GetTransform()->Find("Background")->GetGameObject();
    EXPECT_LT(background->GetComponent<engine::Image>()->GetColor().a, 0.05f);
    EXPECT_EQ(QLM::OrderedViewsManager::Top()->value, background->GetComponent<PanelScript>());
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(background->GetComponent<engine::Image>()->GetColor().a, PanelScript::target_alpha);
    EXPECT_FALSE(background->GetComponent<PanelScript>()->animate);
    EXPECT_EQ(panel_->GetTransform()->Find("Background/Dialog/Text")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "Rate us!");
    engine::Time::SetTimeScale(1);
}

TEST_F(PanelComponentsTest, SetAlphaStepsTowardTheTargetWithinZeroAndOne) {
    MakePanel();
    auto* script = panel_->GetTransform()->Find("Background")->GetGameObject()->GetComponent<PanelScript>();
    auto* image = script->img.Get();
    const float t = PanelScript::target_alpha;
    struct Case {
        float alpha, step, expected;
    };
    // The target lies between 0.3 and 0.45. A positive step moves toward it from either side and
    // stops there: 0.35 + 0.1 would be 0.45 and ends at the target, while 0.9 goes down to 0.7. A
    // negative step moves away and is clamped: 0.2 - 0.5 gives 0, and 0.8 rises past 1 and gives
    // 1. Standing exactly on the target, a negative step goes down.
    for (const Case& c : {Case{0.1f, 0.1f, 0.2f}, Case{0.35f, 0.1f, t}, Case{0.9f, 0.2f, 0.7f}, Case{0.3f, -0.3f, 0},
                          Case{t, -t, 0}, Case{0.2f, -0.5f, 0}, Case{0.8f, -0.8f, 1}}) {
        SCOPED_TRACE(std::to_string(c.alpha) + " by " + std::to_string(c.step));
        engine::Color color = image->GetColor();
        color.a = c.alpha;
        image->SetColor(color);
        EXPECT_FLOAT_EQ(script->SetAlpha(c.step), c.expected);
        EXPECT_FLOAT_EQ(image->GetColor().a, c.expected);
    }
}

TEST_F(PanelComponentsTest, AViewOfAHigherOrderShrinksThePanelUntilItIsGone) {
    MakePanel();
    engine::Transform* background = panel_->GetTransform()->Find("Background");
    struct Above : QLM::IOrderedView {
        void OnVisibilityChanged(bool) override {}
    } above;
    // The manager is given the address of a local object, so RemoveView must run before the test
    // ends.
    QLM::OrderedViewsManager::AddView(&above, 0);
    EXPECT_EQ(background->LocalScale(), engine::Vector3::Zero);
    QLM::OrderedViewsManager::RemoveView(&above);
    EXPECT_EQ(background->LocalScale(), engine::Vector3::One);
}

TEST_F(PanelComponentsTest, TheModulesOwnPanelIsMadeOnceAndOutlivesTheScene) {
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    engine::GameObject* panel = engine::GameObject::Find("RateMeCanvas(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(engine::Resources::Load<engine::GameObject>(RateMeModule::kPanelTemplate)->ActiveSelf()) << "the template is left as it was";
    QLM::SceneLoader::SwitchToScene("Map", 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(engine::GameObject::Find("RateMeCanvas(Clone)"), panel);
    ASSERT_TRUE(RateMeModule::ShowDialogue(false, false, false));
    // Find passes over the panel while it is switched off; the next show returns the same pointer,
    // so the panel was not destroyed.
    EXPECT_EQ(engine::GameObject::Find("RateMeCanvas(Clone)"), nullptr) << "switched off";
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    EXPECT_EQ(engine::GameObject::Find("RateMeCanvas(Clone)"), panel);
}

TEST_F(PanelComponentsTest, HidingTheDialogueOfItsOwnSceneLeavesThePanelAlone) {
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
    // With the last argument true on both calls, the module neither creates its own canvas nor
    // logs an error about one.
    ASSERT_TRUE(RateMeModule::ShowDialogue(false, false, true));
    EXPECT_EQ(engine::GameObject::Find("RateMeCanvas(Clone)"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Before the module has ever been used nobody listens to the close button.
TEST_F(PanelComponentsTest, AnUnheardCloseLeavesForTheFirstScene) {
    // Starts from Map so that ending in MainMenu proves that the click changed the scene.
    QLM::SceneLoader::SwitchToScene("Map", 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    auto* close = engine::GameObject::Create("Close");
    close->AddComponent<engine::Button>();
    close->AddComponent<CloseButton>()->OnButtonClick();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
}  // namespace RateMePlugin
