/*
 * Plays the laboratory scene from the outside: a test sets up an order in the preferences, opens
 * the scene, lets frames pass until an ingredient is ready, drags it and then reads the
 * controller's state, the stock and the sounds played. Potions, accessories and orders with a
 * missing ingredient take different roads through the scene, and each has its tests. Scenes share
 * the stored preferences, and leaving the laboratory changes one of them, so loops place the order
 * anew and load the map before the next round.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/laboratory/laboratory_fixture.h"
#include "game/laboratory/tutorial/finger_tutorial.h"

namespace game {
namespace {

using N = Name;
using S = PotionLaboratoryState;

class CookingTest : public testing::LaboratoryTest {
protected:
    // Expects a renderer with a sprite on the object, as nothing on the way is checked for null.
    static std::string SpriteOf(const engine::Transform* t) {
        return t->GetGameObject()->GetComponent<engine::SpriteRenderer>()->GetSprite()->Name();
    }
};

TEST_F(CookingTest, TheChoiceKeepsAtMostSixteenOfThePoolInValueOrder) {
    // The pool runs from SkeletonOfFish (25) to Amanita (40), which is 16 items. A request of -1
    // is therefore cut to 0 and one of 20 to 16.
    for (int k : {-1, 0, 3, 15, 16, 20}) {
        SCOPED_TRACE(k);
        // Gives each request its own repeatable seed, from 6 for -1 to 27 for 20.
        engine::SystemRandom random(k + 7);
        const std::vector<N> pool = CookingPotionController::PickIngredients(k, random);
        EXPECT_EQ(pool.size(), static_cast<size_t>(std::clamp(k, 0, 16)));
        EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
        for (N n : pool) EXPECT_TRUE(n >= N::SkeletonOfFish && n <= N::Amanita) << engine::EnumName(n);
    }
}

TEST_F(CookingTest, APotionBringsItsCommonsInRandomOrderThenTheMainIngredient) {
    Order(3, "Cooking", "POTION");  // levitation: six commons and the raven's egg
    OpenLaboratory();
    ASSERT_NE(Lab(), nullptr);
    EXPECT_EQ(Lab()->NameOfPotion(), N::LevitationPotion);
    EXPECT_EQ(Lab()->MainIngrid(), N::TheRavensEgg);
    EXPECT_TRUE(Lab()->UseSpecialIngrid());
    EXPECT_EQ(Lab()->CountOfUsedIngrids(), 6);
    // The main ingredient is counted in neither number: it is a seventh object, reached through
    // MainIngridient.
    EXPECT_EQ(Lab()->Ingridients().size(), 6u);
    EXPECT_EQ(SpriteOf(Lab()->MainIngridient()), "TheRavensEgg");
    EXPECT_EQ(Heroine()->potionInHandName, "28");
    EXPECT_TRUE(Played("boiling"));
    EXPECT_EQ(Lab()->Dragons().size(), 2u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CookingTest, ARecipeWithoutAMainIngredientKeepsEveryObjectInTheCommonList) {
    Order(4, "Cooking", "POTION");  // the hair elixir: six commons, no main ingredient
    OpenLaboratory();
    EXPECT_FALSE(Lab()->UseSpecialIngrid());
    EXPECT_EQ(Lab()->MainIngrid(), N::None);
    ASSERT_EQ(Lab()->Ingridients().size(), 6u);
    // Without a main ingredient, MainIngridient still points at an object, namely the last common
    // one, so the list holds all six and there is no seventh.
    EXPECT_EQ(Lab()->Ingridients().back()->GetTransform(), Lab()->MainIngridient());
}

TEST_F(CookingTest, TheDragonTurnLiesWithinTheCommonsAndOnlyWhenTheSwitchIsOn) {
    for (int seed = 1; seed <= 12; ++seed) {
        for (int useDragon : {0, 1}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", use dragon " + std::to_string(useDragon));
            // Fixes the engine's random numbers, so a failing seed can be repeated.
            engine::Random::InitState(seed);
            Order(3, "Cooking", "POTION", useDragon);
            OpenLaboratory();
            if (useDragon == 1) {
                EXPECT_GE(Lab()->UseDragon(), 1);
                // With six commons the turn falls between 1 and 5; the value 0 is reserved for no
                // dragon turn at all.
                EXPECT_LE(Lab()->UseDragon(), Lab()->CountOfUsedIngrids() - 1);
            } else {
                EXPECT_EQ(Lab()->UseDragon(), 0);
            }
            // Leaving flips the stored dragon switch, so the next round has to write it again
            // through Order.
            engine::SceneManager::LoadScene("Map");
            Frame();
        }
    }
}

TEST_F(CookingTest, TheFirstIngredientIsAlwaysIntroducedAndTheStateAllowsADragAtOnce) {
    Order(3, "Cooking", "POTION");
    OpenLaboratory();
    EXPECT_EQ(Lab()->stateOfLaboratory(), static_cast<S>(0));
    ASSERT_TRUE(Until(IngredientReady, 2));
    EXPECT_TRUE(Played("kx-76"));
    // The map goes from sprite name to voice clip and the result is dereferenced directly, so the
    // drawn ingredient must have an entry.
    const std::string clip = *CookingPotionController::IngridsName().Find(SpriteOf(Lab()->CurrIngrid()));
    // The ingredient can already be dragged before its own clip is heard; the clip follows within
    // three seconds.
    EXPECT_FALSE(Played(clip));
    ASSERT_TRUE(Until([&] { return Played(clip); }, 3));
}

TEST_F(CookingTest, ADropCountsInsideTheRadiusOnlyAndLowersTheStockAtOnce) {
    struct Case {
        float distance;
        bool dropped;
    };
    // The radius is 3.5 and excludes its edge: 3.49 counts as a drop and 3.5 does not.
    for (Case c : {Case{3.49f, true}, Case{3.5f, false}}) {
        SCOPED_TRACE(c.distance);
        Order(3, "Cooking", "POTION");
        OpenLaboratory();
        ASSERT_TRUE(Until(IngredientReady, 3));
        engine::Transform* ingredient = Lab()->CurrIngrid();
        const N item = *engine::EnumParse<N>(SpriteOf(ingredient));
        Stock(item, 2);
        const engine::Vector3 vat = Lab()->_vatTransf->Position();
        Press(ingredient->Position());
        // Moving sideways at the vat's own height makes the x offset the whole distance. The
        // checks below come before the release, so the drop must already happen while dragging.
        MoveTo({vat.x + c.distance, vat.y, 0});
        EXPECT_EQ(StockOf(item), c.dropped ? 1 : 2);
        EXPECT_EQ(Lab()->CountOfUsedIngrids(), c.dropped ? 5 : 6);
        EXPECT_EQ(ingredient->GetGameObject()->ActiveSelf(), !c.dropped);
        EXPECT_EQ(Lab()->stateOfLaboratory(), c.dropped ? S::NONE : S::PUT_INGRID_TO_VAT);
        Release({vat.x + c.distance, vat.y, 0});
        engine::SceneManager::LoadScene("Map");
        Frame();
    }
}

TEST_F(CookingTest, AnIngredientLetGoOutsideTheVatFliesBackWhileTouchesRest) {
    Order(3, "Cooking", "POTION");
    OpenLaboratory();
    ASSERT_TRUE(Until(IngredientReady, 3));
    engine::Transform* ingredient = Lab()->CurrIngrid();
    auto* collider = ingredient->GetGameObject()->GetComponent<engine::Collider2D>();
    const engine::Vector3 home = ingredient->Position();
    Press(home);
    MoveTo({home.x + 1, home.y + 2, 0});
    EXPECT_NEAR(ingredient->Position().y, home.y + 2, 1e-3);
    Release({home.x + 1, home.y + 2, 0});
    // State and collider both block a new drag until the flight ends, and both must be restored
    // together.
    EXPECT_EQ(Lab()->stateOfLaboratory(), S::NONE);
    EXPECT_FALSE(collider->Enabled());
    Press(home);  // ignored while it flies
    Release(home);
    // A quarter of a second covers the whole flight home, after which the ingredient can be
    // dragged again.
    Seconds(0.25f);
    EXPECT_EQ(Lab()->stateOfLaboratory(), S::PUT_INGRID_TO_VAT);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_NEAR((ingredient->Position() - home).Magnitude(), 0, 1e-3);
}

TEST_F(CookingTest, TheStockNeverGoesBelowZeroAndTheMainOneDropsWhenTheHeroineHasNamedIt) {
    // The final 0 switches the dragons off, so the six commons follow one another without a dragon
    // phase in between.
    Order(3, "Cooking", "POTION", 0);
    OpenLaboratory();
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Until(IngredientReady, 6)) << i;
        const N item = *engine::EnumParse<N>(SpriteOf(Lab()->CurrIngrid()));
        // Emptied before the drag, so the drop would take the stock to -1 if it were not held at
        // zero.
        Stock(item, 0);
        DragIngredient();
        EXPECT_EQ(StockOf(item), 0);
    }
    Stock(N::TheRavensEgg, 1);
    ASSERT_TRUE(Until([] { return Lab()->CurrIngrid() == Lab()->MainIngridient(); }, 6));
    // Becoming the current ingredient does not yet cost anything. The stock falls from 1 to 0 once
    // it is ready and its line has played, before it is dragged.
    EXPECT_EQ(StockOf(N::TheRavensEgg), 1);
    ASSERT_TRUE(Until(IngredientReady, 4));
    EXPECT_TRUE(Played("kx-97"));
    EXPECT_EQ(StockOf(N::TheRavensEgg), 0);
    DragIngredient();
    EXPECT_EQ(StockOf(N::TheRavensEgg), 0);  // the drop itself leaves it
    EXPECT_EQ(Lab()->CountOfUsedIngrids(), 0);
}

TEST_F(CookingTest, AnAccessoryBringsTheColourThenTheShapeWithoutDragonsOrBoiling) {
    // The -1 leaves the dragon switch unset, and opening an accessory order must not create it.
    Order(2, "Shop", "ACCESSORY", -1);
    engine::Prefs::SetString("accessory_cooking_potion", "ElixirTheEye");
    engine::Prefs::SetString("color_cooking_potion", "Blue");
    OpenLaboratory();
    EXPECT_FALSE(Played("boiling"));
    EXPECT_TRUE(Lab()->Dragons().empty());
    EXPECT_FALSE(engine::Prefs::HasKey(DataBase::kUseDragonKey));
    ASSERT_TRUE(Until([] { return engine::GameObject::Find("Color(clone)") != nullptr; }, 2));
    engine::GameObject* color = engine::GameObject::Find("Color(clone)");
    EXPECT_EQ(color->GetComponent<engine::SpriteRenderer>()->GetSprite()->Name(), "COLOR_BLUE");
    EXPECT_EQ(color->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 120);
    ASSERT_EQ(color->GetTransform()->ChildCount(), 1);
    auto* shadow = color->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(shadow->GetColor(), engine::Color::Black);
    // One order below the colour's 120, so the black copy is drawn behind it.
    EXPECT_EQ(shadow->SortingOrder(), 119);
    EXPECT_EQ(Heroine()->potionInHandName, "8");
    ASSERT_TRUE(Until(IngredientReady, 3));
    DragIngredient();
    // The shape arrives only after the colour has been dragged in, and its sprite follows from the
    // ordered elixir: ElixirTheEye leads to EYES_1.
    ASSERT_TRUE(Until(IngredientReady, 6));
    EXPECT_EQ(Lab()->CurrIngrid()->GetGameObject()->Name(), "Shape(clone)");
    EXPECT_EQ(SpriteOf(Lab()->CurrIngrid()), "EYES_1");
    EXPECT_TRUE(Played("kx-95"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CookingTest, LeavingTheLaboratoryFlipsUseDragonOnEveryRoad) {
    struct Case {
        const char* status;
        const char* type;
        int before;  // −1: absent
        int after;
    };
    // An absent switch counts as 0, so leaving turns it into 1, just as it does for a stored 0.
    const Case cases[] = {{"NeedIngridient", "POTION", 1, 0}, {"NeedIngridient", "POTION", 0, 1},
                          {"NeedIngridient", "POTION", -1, 1}, {"Cooking", "POTION", 1, 0},
                          {"Cooking", "POTION", 0, 1}, {"Shop", "ACCESSORY", 1, 0}, {"Shop", "ACCESSORY", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + c.type + " " + std::to_string(c.before));
        // The previous round left a value behind, which would spoil the case that starts without
        // one.
        engine::Prefs::DeleteKey(DataBase::kUseDragonKey);
        Order(2, c.status, c.type, c.before);
        engine::Prefs::SetString("accessory_cooking_potion", "ElixirTheEye");
        engine::Prefs::SetString("color_cooking_potion", "Red");
        OpenLaboratory();
        Seconds(0.5f);
        engine::SceneManager::LoadScene("Map");
        Frame();
        // The default of -1 makes a switch that was never written fail the check instead of
        // passing as 0.
        EXPECT_EQ(engine::Prefs::GetInt(DataBase::kUseDragonKey, -1), c.after);
        EXPECT_EQ(CookingPotionController::Instance(), nullptr);
    }
}

TEST_F(CookingTest, AMissingIngredientSlidesTheWindowInWhileTheHeroineExplainsThenGoesToTheMap) {
    Order(3, "NeedIngridient", "POTION");
    Stock(N::TheRavensEgg, 0);
    OpenLaboratory();
    // Held by Ref because the window dies with its scene; the loop below tests it on each frame,
    // which a plain pointer would not allow.
    engine::Ref<engine::GameObject> window = engine::GameObject::Find("IndicatorCanvas/NeedIngridientIndicator/Window");
    ASSERT_TRUE(window);
    EXPECT_TRUE(Played("kx-72"));
    EXPECT_EQ(engine::GameObject::Find("Ingridient(clone)"), nullptr);
    // The window starts 800 canvas units left of the centre (10 world units are 720 of them) and
    // slides 7 to the right and back.
    const float x0 = -800 * 10 / 720.0f;
    float farthest = x0;
    for (int frame = 0; frame < FramesIn(5); ++frame) {
        Frame();
        if (!window) break;
        farthest = std::max(farthest, window->GetTransform()->Position().x);
    }
    EXPECT_NEAR(farthest, x0 + 7, 1e-3);
    // The loop stops early if the window vanishes, so this also proves that the scene lasts the
    // full five seconds.
    ASSERT_TRUE(window);
    EXPECT_NEAR(window->GetTransform()->Position().x, x0, 0.5f);  // nearly back as the scene leaves
    EXPECT_TRUE(Played("kx-73"));
    ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveScene()->Name() == "Map"; }, 4));
    // The status survives the change of scene, so the order still waits for its ingredient on the
    // map.
    EXPECT_EQ(DataBase::Status(), StatusGame::NeedIngridient);
    EXPECT_FALSE(Played("boiling"));
}

TEST_F(CookingTest, LeavingInTheMiddleOfAStepRunsNothingOfItLater) {
    // Mid-reaction, mid-turn of the tray, with the hint pending: the scene ends and no step of it
    // follows.
    for (float leaveAfter : {1.0f, 4.2f, 6.0f}) {
        SCOPED_TRACE(leaveAfter);
        Order(3, "Cooking", "POTION", 0);
        OpenLaboratory();
        ASSERT_TRUE(Until(IngredientReady, 3));
        DragIngredient();
        Seconds(leaveAfter);
        // Counted before leaving, so a voice line started by a leftover step in the following
        // eight seconds would raise the number.
        const int voices = PlaysOf("kx-");
        engine::SceneManager::LoadScene("Map");
        Seconds(8);
        EXPECT_EQ(PlaysOf("kx-"), voices);
        EXPECT_EQ(Errors(), 0);
    }
}

}  // namespace
}  // namespace game
