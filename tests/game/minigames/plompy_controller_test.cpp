/*
 * Exercises the heroine's walk on the field: entering it, choosing a column, walking to a lane,
 * changing scale and sorting layer with depth, and being knocked down. The tests load the scene
 * through LoadForest, which runs no frame, so the enter point or the columns can be placed before
 * the first update; they then run frames and read the result. Lanes, depth and scale are read and
 * set on the parent transform, while the animator, the sprite and the layer controller sit on her
 * own object.
 */
#include "game/minigames/finder/plompy_controller.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/data/scene_file.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sorting_layer.h"
#include "game/minigames/field/field_part_column.h"
#include "game/navigation/sprite_order_and_layer_controller.h"
#include "minigames_fixture.h"

namespace game {
namespace {

class PlompyControllerTest : public testing::MiniGamesTest {
protected:
    // The forest made but not started: the heroine has not looked at the enter point yet.
    void LoadForest() {
        // The redirect has to be in place before LoadScene, which then gets the test frame under
        // the forest's name.
        ServeFrame();
        engine::SceneFile::InstallSceneSource();
        ASSERT_TRUE(engine::SceneFile::LoadBuildList());
        ASSERT_TRUE(engine::SceneManager::LoadScene(kForest));
        plompy = engine::GameObject::FindObjectOfType<PlompyController>();
        parent = plompy->ParentTransform();
        // Subscribed before the first frame, since she may enter the field on that very frame.
        plompy->OnEnemyFieldEnter.Add(engine::Action<>::Bound(plompy, [this] { ++entries; }));
    }
    // A column of three lane points at world x, its free point (the first) at y.
    static FieldPartColumn* AddColumn(float x, float y) {
        // The points are parented first and then placed by world position, so y is a world height.
        // The component goes on last, with its three points already there. The column joins the
        // end of ActiveColumns, an order the choice between equally near columns depends on.
        engine::GameObject* go = engine::GameObject::Create("Column");
        go->GetTransform()->SetPosition({x, 0, 0});
        for (float lane : {y, y - 1, y - 2}) {
            engine::GameObject* point = engine::GameObject::Create("Point");
            point->GetTransform()->SetParent(go->GetTransform(), false);
            point->GetTransform()->SetPosition({x, lane, 0});
        }
        auto* column = go->AddComponent<FieldPartColumn>();
        Field()->ActiveColumns().emplace_back(column);
        return column;
    }
    std::string State() const { return plompy->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name; }
    std::string SpriteLayer() const { return plompy->GetComponent<engine::SpriteRenderer>()->SortingLayerName(); }
    int EditorLayer() const { return plompy->GetComponent<SpriteOrderAndLayerController>()->editorLayer(); }

    PlompyController* plompy = nullptr;
    engine::Transform* parent = nullptr;
    int entries = 0;
};

TEST_F(PlompyControllerTest, SheEntersTheFieldOnTheFirstFrameTheEnterPointLiesToHerLeft) {
    LoadForest();
    engine::Transform* enter = Field()->EnemyFieldEnterPoint();
    enter->SetPosition({plompy->GetTransform()->Position().x, -2, 0});  // level with her: not yet
    Frames(3);
    EXPECT_EQ(entries, 0);
    EXPECT_FALSE(plompy->IsPlompyEnteredEnemyField());
    // The fixture's game has already called StartSearch on the first frame, yet finding stays
    // closed and its clock stays at 0 until she enters.
    EXPECT_FALSE(Finder()->CanFindItems());
    EXPECT_FLOAT_EQ(Finder()->LastFoundTime(), 0);
    enter->SetPosition({plompy->GetTransform()->Position().x - 0.01f, -2, 0});
    Frames(1);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(plompy->IsPlompyEnteredEnemyField());
    EXPECT_TRUE(plompy->isVerticalMovingEnabled());
    EXPECT_TRUE(Finder()->CanFindItems());
    EXPECT_FLOAT_EQ(Finder()->LastFoundTime(), engine::Time::GetTime());
    Frames(1);
    EXPECT_EQ(State(), "kradetsya");
    // The point stays to her left during these frames, so a count still at 1 shows that entering
    // is reported once and not per frame.
    Frames(5);
    EXPECT_EQ(entries, 1);
}

TEST_F(PlompyControllerTest, SheHeadsForTheNearestColumnStrictlyToHerRightAndWalksToItsFreeLane) {
    LoadForest();
    const float x = parent->Position().x;
    AddColumn(x, -1);  // at her x: not ahead
    FieldPartColumn* ahead = AddColumn(x + 2, -1.4f);
    AddColumn(x + 2, -3);  // as near, later in the list
    AddColumn(x + 5, -4);
    Frames(1);
    EXPECT_EQ(plompy->NextColumn(), ahead);
    EXPECT_EQ(plompy->TargetPoint(), ahead->GetFreePoint());
    // Two units away at one a second, paused while each sneaking step stops the field.
    Seconds(2.1f);
    // A walk without pauses would have covered the two units by now, so being short of the lane
    // shows that the pauses count.
    EXPECT_LT(parent->Position().y, -1.41f);
    Seconds(2);
    EXPECT_NEAR(parent->Position().y, -1.4f, 0.01f);

    // Once the column has passed her she heads for the next one ahead.
    for (auto& ref : Field()->ActiveColumns())
        if (ref->GetTransform()->Position().x < x + 3) ref->GetTransform()->SetPosition({x - 1, 0, 0});
    // The three nearer columns now lie at x - 1, which leaves the one at x + 5, the last in the
    // list.
    Frames(1);
    EXPECT_EQ(plompy->NextColumn(), Field()->ActiveColumns().back().Get());

    Field()->ActiveColumns().back()->GetTransform()->SetPosition({x - 1, 0, 0});
    Frames(1);  // nothing ahead: she keeps her target
    EXPECT_EQ(plompy->NextColumn(), Field()->ActiveColumns().back().Get());
}

TEST_F(PlompyControllerTest, HerDepthSetsHerScaleAndHerSortingLayer) {
    LoadForest();
    Frames(1);
    // Taken after the first frame, so the factors are relative to her size at the start height.
    const engine::Vector3 scale = parent->LocalScale();
    const float startY = parent->Position().y;
    struct Case {
        float dy;
        float factor;
    };
    // Scale changes by a tenth per unit of depth: 1 up gives 0.9, 1.5 down gives 1.15. The third
    // case needs the second right before it: no new scale is set that far up, so 1.15 remains
    // where the rule would give 0.85.
    for (const Case& c : {Case{1.0f, 0.9f}, Case{-1.5f, 1.15f}, Case{1.5f, 1.15f}}) {  // at 1.5 above it stays
        SCOPED_TRACE(c.dy);
        parent->SetPosition({parent->Position().x, startY + c.dy, parent->Position().z});
        Frames(1);
        EXPECT_NEAR(parent->LocalScale().x, scale.x * c.factor, 0.001f);
    }

    const int far = engine::SortingLayer::NameToID("FarLayer");
    const int middle = engine::SortingLayer::NameToID("MiddleLayer");
    // Heights here are world values, not offsets from startY. The border is at -1.9.
    auto at = [&](float y) {
        parent->SetPosition({parent->Position().x, y, parent->Position().z});
        Frames(1);
    };
    at(-1.8f);
    // The layer is held twice, as an id in the order controller and by name on the sprite, and
    // both must change together.
    EXPECT_EQ(EditorLayer(), far);
    EXPECT_EQ(SpriteLayer(), "FarLayer");
    at(-1.9f);  // on the border: stays
    EXPECT_EQ(EditorLayer(), far);
    at(-2.0f);
    EXPECT_EQ(EditorLayer(), middle);
    EXPECT_EQ(SpriteLayer(), "MiddleLayer");
    // NearLayer is a marker that neither side of the border sets. It survives only if the layer is
    // left alone while she stays below; a new assignment would bring MiddleLayer back.
    plompy->GetComponent<engine::SpriteRenderer>()->SetSortingLayerName("NearLayer");
    at(-2.1f);  // still below: the layer is not set again
    EXPECT_EQ(SpriteLayer(), "NearLayer");
}

TEST_F(PlompyControllerTest, AKnockDownStopsTheFieldAndTheSearchUntilSheIsUpAgain) {
    LoadForest();
    // She enters the field during these frames and the search opens, so the false values below
    // come from the knock-down.
    Frames(2);
    plompy->PlompyDefeane();
    Frames(1);
    EXPECT_TRUE(plompy->IsPlompyDeafened());
    EXPECT_FALSE(Field()->WorldCanMoving());
    EXPECT_FALSE(Finder()->CanFindItems());
    EXPECT_EQ(State(), "plompi udar001");
    // The target is a searched type lying on the field, so the missing sound is not due to a tap
    // on empty ground.
    Tap(OnField(SearchedType(0)));
    EXPECT_FALSE(Playing("candy_tap"));  // taps are ignored while she lies
    // The flag outlasts the change of state: field and search come back together only when the
    // get-up clip has ended.
    Seconds(2.05f);
    EXPECT_EQ(State(), "plompi vstayot");
    EXPECT_TRUE(plompy->IsPlompyDeafened());
    Seconds(0.8f);  // the get-up clip
    EXPECT_FALSE(plompy->IsPlompyDeafened());
    EXPECT_TRUE(Field()->WorldCanMoving());
    EXPECT_TRUE(Finder()->CanFindItems());
    EXPECT_NEAR(Finder()->LastFoundTime(), engine::Time::GetTime(), 0.1f);  // the hint clock anew
    Frames(1);
    EXPECT_EQ(State(), "kradetsya");
}

}  // namespace
}  // namespace game
