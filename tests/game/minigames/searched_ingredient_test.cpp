/*
 * Checks an ingredient's life on the field: being put on a place, going back to the pool, flying
 * in loops and showing a hint. The fixture opens the game frame and works on the field's first
 * active part. A place in use and the object on it both carry the suffix "employed" in their
 * names, and the field moves the object between its pool list and its on-field list, so names,
 * lists and parents have to change together. Flights and hints are tweens, which the tests follow
 * by stepping frames and comparing tween handles.
 */
#include "game/minigames/finder/searched_ingredient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/render/sorting_layer.h"
#include "game/minigames/field/enemy_field_part.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using game::Name;

class SearchedIngredientTest : public testing::MiniGamesTest {
protected:
    // The order matters: the field and its parts are read after OpenFrame, and front() needs at
    // least one active part.
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenFrame();
        part = Field()->ActiveParts().front().Get();
    }
    // Compares the objects themselves, not their names, which change while an object is on a
    // place.
    static bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* go) {
        return std::any_of(list.begin(), list.end(), [go](const auto& r) { return r.Get() == go; });
    }
    static std::string LayerOf(const engine::SpriteRenderer* r) { return r->SortingLayerName(); }

    EnemyFieldPart* part = nullptr;
};

TEST_F(SearchedIngredientTest, PlacingAndTakingBackMarkAndRestoreBothNamesExactly) {
    // With a single free place the random choice has one possible result, so this is the place the
    // activation below has to use.
    engine::Transform* free = part->GetRandomFreeIngredientPlace();
    ASSERT_NE(free, nullptr);  // sixteen places, fifteen objects
    // Kept as a copy, because placing the object appends the suffix to the place's own name.
    const std::string placeName = free->GetGameObject()->Name();
    part->ActivateIngredientByName(Name::Toad);  // the pool's second toad
    // The path checks two things at once: the toad now hangs under the part, and "Toad_2" has
    // become "Toad_2employed".
    engine::GameObject* toad = engine::GameObject::Find("EnemyField/StartPart/Toad_2employed");
    ASSERT_NE(toad, nullptr);
    auto* ingredient = toad->GetComponent<SearchedIngredient>();
    EXPECT_EQ(free->GetGameObject()->Name(), placeName + "employed");
    EXPECT_EQ(toad->GetTransform()->Position(), free->Position());
    EXPECT_EQ(ingredient->CurrentFieldPart(), part);
    const auto* sprite = toad->GetComponent<engine::SpriteRenderer>();
    const auto* placeSprite = free->GetComponent<engine::SpriteRenderer>();
    // The object takes over the sorting of its place, so it is drawn at the depth the place was
    // given in the scene.
    EXPECT_EQ(sprite->SortingLayerID(), placeSprite->SortingLayerID());
    EXPECT_EQ(sprite->SortingOrder(), placeSprite->SortingOrder());
    EXPECT_TRUE(Contains(Field()->IngredientsOnField(), toad));
    EXPECT_FALSE(Contains(Field()->IngrediensPool(), toad));
    EXPECT_EQ(part->IngredientsOnPart().back().Get(), ingredient);
    EXPECT_FALSE(part->IsAnyFreeIngedientPlace());

    // Undoes the placing in full: both suffixes go, the object returns to the pool's parent at
    // offset zero, and the place counts as free again.
    ingredient->ResetSearchedObect();
    EXPECT_EQ(toad->Name(), "Toad_2");
    EXPECT_EQ(free->GetGameObject()->Name(), placeName);
    EXPECT_EQ(toad->GetTransform()->Parent(), Field()->IngredientsPoolParent());
    EXPECT_EQ(toad->GetTransform()->LocalPosition(), engine::Vector3());
    EXPECT_TRUE(Contains(Field()->IngrediensPool(), toad));
    EXPECT_FALSE(Contains(Field()->IngredientsOnField(), toad));
    EXPECT_EQ(ingredient->CurrentFieldPart(), nullptr);
    EXPECT_TRUE(part->IsAnyFreeIngedientPlace());

    ingredient->ResetSearchedObect();  // without a place: the place's name is skipped
    // A second reset must not cut the name again; "Toad_2" has no suffix left to lose.
    EXPECT_EQ(toad->Name(), "Toad_2");
}

TEST_F(SearchedIngredientTest, TheFirefliesFlyLoopsThatStartAndEndWhereTheyWerePut) {
    engine::GameObject* fireflies = OnField(Name::CemeteryFireflies);
    ASSERT_NE(fireflies, nullptr);
    auto* ingredient = fireflies->GetComponent<SearchedIngredient>();
    const auto* sprite = fireflies->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(LayerOf(sprite), "FarLayer");
    EXPECT_EQ(sprite->SortingOrder(), -10);

    // A set drops duplicates, so eight draws fill it with eight points only if the bag gives out
    // each point once.
    std::set<std::pair<float, float>> points;
    RandomList<engine::Vector2> bag = ingredient->GetPossibleFlyPoints();
    EXPECT_EQ(bag.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        const engine::Vector2 p = bag.Get();
        points.insert({p.x, p.y});
    }
    // Four columns 5 units apart, from -1.5 to 13.5, times the two heights 3 and 4 make the eight
    // points.
    const std::set<std::pair<float, float>> expected = {{-1.5f, 3}, {-1.5f, 4}, {3.5f, 3}, {3.5f, 4},
                                                        {8.5f, 3},  {8.5f, 4},  {13.5f, 3}, {13.5f, 4}};
    EXPECT_EQ(points, expected);
    EXPECT_NEAR(SearchedIngredient::TimeToSpeed(1), 4, 0.001f);

    // The scene's fireflies drift slowly (speed 0.9: 18 s a loop); at the default speed a loop lasts
    // 2 s, and every loop comes back to where it began.
    EXPECT_NEAR(ingredient->FlightTween().Duration(), 18, 0.01f);
    // The running flight is ended first, otherwise two tweens would move the same transform. The
    // speed is set before FlyMove so that the new loop is built with it.
    ingredient->FlightTween().Kill();
    ingredient->speed = 1;
    ingredient->FlyMove();
    engine::Tween loop = ingredient->FlightTween();
    EXPECT_NEAR(loop.Duration(), 2, 0.001f);
    const engine::Vector3 start = fireflies->GetTransform()->LocalPosition();
    Seconds(1);
    const engine::Vector3 mid = fireflies->GetTransform()->LocalPosition();
    int loops = 0;
    // One second of the first loop has passed, so two 2 s loops end about 3 s from here; the limit
    // of 5 s keeps a flight that never renews from hanging the test.
    for (int frame = 0; frame < FramesIn(5) && loops < 2; ++frame) {
        Frames(1);
        // A changed handle means that a new loop has begun, so at this frame the object must be
        // back at the start, give or take one frame of flight.
        if (!(ingredient->FlightTween() == loop)) {
            EXPECT_LT(engine::Vector3::Distance(fireflies->GetTransform()->LocalPosition(), start), 0.05f);
            loop = ingredient->FlightTween();
            ++loops;
        }
    }
    EXPECT_EQ(loops, 2);
    EXPECT_GE(start.y, 2.7f - 0.2f);  // where it was put, a frame of flight ago
    EXPECT_LE(start.y, 4.2f + 0.2f);
    EXPECT_GT(engine::Vector3::Distance(mid, start), 0.01f);  // it really flew
}

TEST_F(SearchedIngredientTest, AHintPunchesFiveTimesThenRestoresItsSortingAStoppedOneKeepsTheHintLayer) {
    engine::GameObject* go = OnField(Name::Toad);
    auto* ingredient = go->GetComponent<SearchedIngredient>();
    auto* sprite = go->GetComponent<engine::SpriteRenderer>();
    auto* glow = go->GetTransform()->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    // Remembered before the hint, which overwrites both values.
    const int layer = sprite->SortingLayerID(), order = sprite->SortingOrder();

    ingredient->ShowingHelp();
    EXPECT_TRUE(ingredient->IsShowingHelp());
    EXPECT_TRUE(glow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(LayerOf(sprite), "Canvas");
    EXPECT_EQ(sprite->SortingOrder(), 400);
    // One below the object's 400, so the glow is drawn behind it.
    EXPECT_EQ(glow->SortingOrder(), 399);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 1);
    // With the 0.35 s above this is 3.35 s, past the five punches of 5 * 0.6 = 3 s; the glow then
    // gets another 0.25 s to fade before it is switched off.
    Seconds(5 * 0.6f);  // five punches of the scene's 0.6 s
    EXPECT_FALSE(ingredient->IsShowingHelp());
    EXPECT_EQ(sprite->SortingLayerID(), layer);
    EXPECT_EQ(sprite->SortingOrder(), order);
    Seconds(0.25f);
    EXPECT_FALSE(glow->GetGameObject()->ActiveSelf());

    const engine::Vector3 scale = go->GetTransform()->LocalScale();
    ingredient->ShowingHelp();
    // Halfway through the first 0.6 s punch, so the scale is disturbed and the returned tween has
    // something to bring back.
    Seconds(0.3f);
    engine::Tween back = ingredient->StopShowingHelp();
    EXPECT_TRUE(log_.Contains("stop showing"));
    EXPECT_FALSE(ingredient->IsShowingHelp());
    Seconds(0.55f);
    EXPECT_FALSE(back.IsActive());
    EXPECT_EQ(go->GetTransform()->LocalScale(), scale);
    EXPECT_FALSE(glow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(LayerOf(sprite), "Canvas");  // until the object is put on a place again
    EXPECT_EQ(sprite->SortingOrder(), 400);
    // The result is an active tween even without a hint, so a caller can wait on it in both cases.
    EXPECT_TRUE(ingredient->StopShowingHelp().IsActive());  // no hint: a zero-length call
}

TEST_F(SearchedIngredientTest, AHintedObjectThatLeavesTheScreenStopsItsHint) {
    engine::GameObject* go = OnField(Name::Toad);
    auto* ingredient = go->GetComponent<SearchedIngredient>();
    ingredient->ShowingHelp();
    Frames(1);
    // The hint has to survive a frame on the screen first, so that its end below can be put down
    // to the move.
    EXPECT_TRUE(ingredient->IsShowingHelp());
    go->GetTransform()->SetPosition({30, 0, 0});
    Frames(2);
    EXPECT_FALSE(ingredient->IsShowingHelp());
}

}  // namespace
}  // namespace game
