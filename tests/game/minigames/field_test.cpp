/*
 * Tests how the endless field lays out enemies, recycles its parts and shares out the searched
 * ingredients. The column and recycling tests build small scenes from Json: ColumnDoc makes a
 * column, PartDoc puts two of them on a ground, and FieldDoc joins parts, an enemy pool and bats
 * under one controller, all tied together by ref ids. Random choices are checked by reseeding and
 * gathering the outcomes in a set, which must match exactly. The last test opens the forest scene
 * instead, because it needs a finder beside the field.
 */
#include "game/minigames/field/end_less_enemy_field_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "framework/ui/get_screen.h"
#include "game/minigames/field/enemy_field_part.h"
#include "game/minigames/field/field_part_column.h"
#include "game/minigames/finder/searched_ingredient.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using engine::Json;
using Lanes = std::vector<std::string>;  // the marks of lanes 0 to 2: "", "Rock" or "AlwaysPumpkin"

// The index is the lane number, and ColumnDoc indexes this array with it, so a column can have
// three lanes at most.
const char* const kLayers[] = {"FarLayer", "MiddleLayer", "NearLayer"};

// A column of lane points named with their layer and mark, 1 unit apart from y −1.3 down.
Json ColumnDoc(const std::string& id, const Lanes& lanes, float x = 0) {
    Json points = Json::array();
    // A mark follows the layer name after one space: lane 1 with Rock becomes MiddleLayer Rock at
    // y −2.3. The recycling test compares these exact strings.
    for (size_t i = 0; i < lanes.size(); ++i)
        points.push_back({{"name", std::string(kLayers[i]) + (lanes[i].empty() ? "" : " " + lanes[i])},
                          {"transform", {{"position", {0, -1.3 - static_cast<double>(i), 0}}}}});
    return {{"name", id},
            {"transform", {{"position", {x, 0, 0}}}},
            {"components", Json::array({{{"type", "FieldPartColumn"}, {"id", id}}})},
            {"children", points}};
}

// A part 18 wide (its ground), its origin in the middle, with two columns.
Json PartDoc(const std::string& id, bool active) {
    // The marks leave a free lane within one step of any previous lane: 0 or 2 in the first
    // column, then 1 or 2 in the second. So a part filled with small enemies takes 3 of them: 6
    // points less 2 free ones and 1 rock.
    return {{"name", id},
            {"id", id},
            {"active", active},
            {"components", Json::array({{{"type", "EnemyFieldPart"},
                                         {"fields",
                                          {{"_enemyFieldController", {{"ref", "field"}}},
                                           {"_widestSpriteOfPart", {{"ref", id + "g"}}},
                                           {"_partColumns", Json::array({{{"ref", id + "c1"}}, {{"ref", id + "c2"}}})}}}}})},
            {"children", Json::array({{{"name", "Ground"},
                                       {"components", Json::array({{{"type", "SpriteRenderer"},
                                                                    {"id", id + "g"},
                                                                    {"fields",
                                                                     {{"sprite",
                                                                       {{"asset", "Game/MiniGames/MiniGames#forest_ground"}}}}}}})}},
                                      ColumnDoc(id + "c1", {"", "Rock", ""}, -4),
                                      ColumnDoc(id + "c2", {"AlwaysPumpkin", "", ""}, 4)})}};
}

// A still field of `parts` parts (the first the start part), twelve counting enemies and one bat
// flight of 0.5 s.
Json FieldDoc(int parts) {
    Json children = Json::array();
    Json pool = Json::array();
    Json partRefs = Json::array();
    Json enemies = Json::array();
    // The start part alone begins active, and it stays out of partRefs because the controller gets
    // it through _startPartOfField.
    for (int i = 0; i < parts; ++i) {
        children.push_back(PartDoc("p" + std::to_string(i), i == 0));
        if (i > 0) partRefs.push_back({{"ref", "p" + std::to_string(i)}});
    }
    for (int i = 0; i < 12; ++i) {
        const std::string id = "e" + std::to_string(i);
        pool.push_back({{"name", "Enemy" + std::to_string(i)},
                        {"components", Json::array({{{"type", "TestEnemy"}, {"id", id}, {"fields", {{"_field", {{"ref", "field"}}}}}}})}});
        enemies.push_back({{"ref", id}});
    }
    children.push_back({{"name", "Pool"}, {"id", "pool"}, {"children", pool}});
    // The object starts inactive and does not play by itself, so when a test sees it active, the
    // field has launched it.
    children.push_back({{"name", "Bats"},
                        {"active", false},
                        {"components", Json::array({{{"type", "ParticleSystem"},
                                                     {"id", "bats"},
                                                     {"fields", {{"duration", 0.5}, {"playOnAwake", false}}}}})}});
    // With a speed of 0 the parts stay where a test puts them, even after StartMovingWorld, so
    // positions at the edge can be checked to a hundredth of a unit.
    Json field = {{"name", "Field"},
                  {"components", Json::array({{{"type", "EndLessEnemyFieldController"},
                                               {"id", "field"},
                                               {"fields",
                                                {{"_partsOfField", partRefs},
                                                 {"_startPartOfField", {{"ref", "p0"}}},
                                                 {"_enemiesPoolParent", {{"ref", "pool"}}},
                                                 {"_enemiesPool", enemies},
                                                 {"_batParticles", Json::array({{{"ref", "bats"}}})},
                                                 {"_worldMovingSpeed", 0}}}}})},
                  {"children", children}};
    return {{"objects", Json::array({field})}};
}

class FieldTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        engine::Camera* camera = OpenEmptyScene();
        camera->SetAspect(1.6f);  // the screen's left edge at x = −8
    }
    static FieldPartColumn* MakeColumn(const Lanes& lanes) {
        return Build({{"objects", Json::array({ColumnDoc("column", lanes)})}})->GetComponent<FieldPartColumn>();
    }
    static std::vector<engine::Transform*> Points(const FieldPartColumn* column) {
        std::vector<engine::Transform*> points;
        for (const auto& ref : column->ColumnPoints()) points.push_back(ref.Get());
        return points;
    }
    static std::vector<std::string> Names(const FieldPartColumn* column) {
        std::vector<std::string> names;
        for (engine::Transform* t : Points(column)) names.push_back(t->GetGameObject()->Name());
        return names;
    }
    static void Rename(FieldPartColumn* column, const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i) Points(column)[i]->GetGameObject()->SetName(names[i]);
    }
    // Turns points into lane numbers, so the order of the choice does not matter. A transform from
    // elsewhere comes out as the number of points, 3 here, and fails the comparison instead of
    // being dropped.
    static std::set<int> Indices(const FieldPartColumn* column, const std::vector<engine::Transform*>& chosen) {
        std::set<int> out;
        const std::vector<engine::Transform*> points = Points(column);
        for (engine::Transform* t : chosen) out.insert(static_cast<int>(std::find(points.begin(), points.end(), t) - points.begin()));
        return out;
    }
    static float RightEdge(const EnemyFieldPart* part) { return part->WidestSpriteOfPart()->GetBounds().Max().x; }
};

// ---- columns ----

TEST_F(FieldTest, TheFreePointIsWithinOneLaneOfTheLastOneAndNeverARockOrAnAlwaysPumpkin) {
    // The set in free holds the lanes that must come up over all seeds: a lane that is never drawn
    // fails the test just as a forbidden one does.
    struct Case {
        Lanes lanes;
        int previous;
        bool firstOfFirstPart;
        std::set<int> free;
    };
    // Take the rows with a rock in the middle: after lane 0 the lanes in reach are 0 and 1, and
    // the rock leaves only 0. After lane 1 all three are in reach, and 0 and 2 remain.
    const Case cases[] = {
        {{"", "", ""}, 0, false, {0, 1}},
        {{"", "", ""}, 1, false, {0, 1, 2}},
        {{"", "", ""}, 2, false, {1, 2}},
        {{"", "Rock", ""}, 0, false, {0}},
        {{"", "Rock", ""}, 1, false, {0, 2}},
        {{"AlwaysPumpkin", "", ""}, 0, false, {1}},
        {{"", "", "AlwaysPumpkin"}, 2, false, {1}},
        {{"", "", ""}, 0, true, {0, 1, 2}},  // the first column of the first part: any allowed lane
        {{"Rock", "", "AlwaysPumpkin"}, 2, true, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.lanes) + " after lane " + std::to_string(c.previous));
        FieldPartColumn* column = MakeColumn(c.lanes);
        const std::vector<std::string> names = Names(column);
        std::set<int> seen;
        for (int seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            column->GetColumnsEnemyPoinsts(c.previous, c.firstOfFirstPart, false);
            const int free = column->FreePointIndex();
            seen.insert(free);
            EXPECT_EQ(Names(column)[free], names[free] + "free");
            // The call appends free to the name of its point. Without this reset the suffixes
            // would pile up over the seeds, and the next call would start from a column already
            // marked.
            Rename(column, names);
        }
        EXPECT_EQ(seen, c.free);
    }
}

TEST_F(FieldTest, ABigEnemyTakesOnePointBesideTheFreeOneSmallOnesEveryPointButRocks) {
    // An inner set holds the lanes filled by one draw, the outer set the draws that must occur. An
    // empty inner set is a draw that places nothing.
    struct Case {
        Lanes lanes;
        int free;
        bool big;
        std::set<std::set<int>> outcomes;
    };
    // Any other lane counts as beside the free one: with lane 0 free and a rock in lane 1, the big
    // enemy goes to lane 2. An AlwaysPumpkin mark bars a lane from being free, not from holding an
    // enemy.
    const Case cases[] = {
        {{"", "", ""}, 1, true, {{0}, {2}}},
        {{"Rock", "", ""}, 2, true, {{1}}},  // a rock and a plain point: always the plain one
        {{"", "Rock", "AlwaysPumpkin"}, 0, true, {{2}}},
        {{"Rock", "Rock", ""}, 2, true, {{}}},  // only rocks beside the free point: no enemy
        {{"", "", ""}, 0, false, {{1, 2}}},
        {{"AlwaysPumpkin", "", "Rock"}, 1, false, {{0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.lanes) + (c.big ? " big" : " small"));
        FieldPartColumn* column = MakeColumn(c.lanes);
        // The draw of the free lane is skipped, so both of its traces are set by hand: the index
        // on the column and the suffix on the point. GetSmallEnemiesPlaces is static and gets just
        // the points, so it can't read the index.
        column->SetFreePointIndex(c.free);
        engine::GameObject* free = Points(column)[c.free]->GetGameObject();
        free->SetName(free->Name() + "free");
        std::set<std::set<int>> seen;
        for (int seed = 1; seed <= 30; ++seed) {
            engine::Random::InitState(seed);
            seen.insert(Indices(column, c.big ? column->GetBigEnemiesPlaces(Points(column))
                                              : FieldPartColumn::GetSmallEnemiesPlaces(Points(column))));
        }
        EXPECT_EQ(seen, c.outcomes);
    }
}

// ---- parts on the field and back ----

TEST_F(FieldTest, ARecycledPartHasItsNamesBackAndItsEnemiesInThePool) {
    auto* field = Build(FieldDoc(4))->GetComponent<EndLessEnemyFieldController>();
    field->InitEndlessEnemyField();
    EnemyFieldPart* part = field->ActiveParts()[1].Get();
    std::vector<std::string> before;
    for (const auto& column : part->PartColumns())
        for (const auto& point : column->ColumnPoints()) before.push_back(point->GetGameObject()->Name());
    // Small enemies (the default): every point but the free ones and the rock.
    EXPECT_EQ(part->EnemyOnThisPart().size(), 3u);
    EXPECT_EQ(field->EnemiesPool().size(), 12u - 6u);  // parts A and B
    part->ResetPumpkinPoints();
    std::vector<std::string> after;
    for (const auto& column : part->PartColumns())
        for (const auto& point : column->ColumnPoints()) after.push_back(point->GetGameObject()->Name());
    // Guards the next check: the names must have changed while the part was in use, or getting
    // them back would prove nothing.
    EXPECT_NE(before, after);
    EXPECT_EQ(after, (std::vector<std::string>{"FarLayer", "MiddleLayer Rock", "NearLayer", "FarLayer AlwaysPumpkin",
                                               "MiddleLayer", "NearLayer"}));
    EXPECT_TRUE(part->EnemyOnThisPart().empty());
    // Just this part's 3 enemies return. The other filled part keeps its own, so the 6 in the pool
    // become 9.
    EXPECT_EQ(field->EnemiesPool().size(), 12u - 3u);
    EXPECT_EQ(field->AllEnemiesOnField().size(), 6u);  // the list keeps every placing
}

TEST_F(FieldTest, APartIsRecycledOncePastTheMarginAndComesBackFilledWithBatsTwoSecondsLater) {
    auto* field = Build(FieldDoc(3))->GetComponent<EndLessEnemyFieldController>();
    field->InitEndlessEnemyField();
    EnemyFieldPart* start = field->ActiveParts()[0].Get();
    EnemyFieldPart* b = field->ActiveParts()[2].Get();
    EXPECT_TRUE(start->EnemyOnThisPart().empty());  // the start part carries nothing at first
    EXPECT_EQ(field->ActiveColumns().size(), 4u);   // and its columns are not walked
    EXPECT_FLOAT_EQ(field->ActiveParts()[1]->GetTransform()->Position().x, 18);
    field->StartMovingWorld();
    const float left = QLM::GetScreen::left();
    // The right edge of a part is its x plus 9, half its width, so this puts the edge exactly
    // kPartMargin left of the screen. The step to 9.01 below shows that the comparison is strict.
    start->GetTransform()->SetPosition({left - EndLessEnemyFieldController::kPartMargin - 9, 0, 0});
    Frame();
    EXPECT_EQ(field->ActiveParts().front().Get(), start) << "exactly at the margin: not yet";
    start->GetTransform()->SetPosition({left - EndLessEnemyFieldController::kPartMargin - 9.01f, 0, 0});
    Frame();
    ASSERT_EQ(field->ActiveParts().size(), 3u);
    EXPECT_EQ(field->ActiveParts().back().Get(), start) << "the only part in the pool comes straight back";
    // The part lands one width beyond the last one. With parts laid edge to edge b stands at 36,
    // so the start part returns at 54.
    EXPECT_FLOAT_EQ(start->GetTransform()->Position().x, b->GetTransform()->Position().x + 18);
    EXPECT_EQ(start->EnemyOnThisPart().size(), 3u);
    EXPECT_EQ(field->ActiveColumns().size(), 6u);

    // Every recycling flies its bats 2 s later: a second one 1 s after the first, while the first
    // flight still waits, flies again.
    engine::GameObject* bats = field->GetTransform()->Find("Bats")->GetGameObject();
    // Counted from the first recycling, the second comes at about 1 s, so flights are due at 2 s
    // and 3 s. The checks fall at about 1.9, 2.1, 2.6, 3.1 and 3.6 s, each roughly 0.1 s away from
    // a change.
    Seconds(1);
    EnemyFieldPart* a = field->ActiveParts().front().Get();
    a->GetTransform()->SetPosition({left - 9.2f, 0, 0});
    Seconds(0.9f);
    EXPECT_FALSE(bats->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(bats->ActiveSelf());
    EXPECT_TRUE(bats->GetComponent<engine::ParticleSystem>()->IsPlaying());
    Seconds(0.5f);
    EXPECT_FALSE(bats->ActiveSelf());  // after its 0.5 s
    Seconds(0.5f);
    EXPECT_TRUE(bats->ActiveSelf()) << "the second flight";
    Seconds(0.5f);
    EXPECT_FALSE(bats->ActiveSelf());
}

// ---- spreading the ingredients ----

TEST_F(FieldTest, ASharesOfTheUnfoundTypesGoesToEachPartWhileTimeIsLeft) {
    struct Case {
        const char* name;
        int unfound;
        float left, clip, still, speed, width;
        int share;
    };
    // 100 s left, clip 4 s stopped 0.5 s a step: 75 s; at 2 units a second on parts 20 wide, 7 parts.
    const Case cases[] = {
        {"seven for seven parts", 7, 100, 4, 0.5f, 2, 20, 1},
        {"three for seven parts", 3, 100, 4, 0.5f, 2, 20, 0},
        {"no more than 40 s left", 7, 53.3f, 4, 0.5f, 2, 20, 7},
        {"fewer than two parts to come", 7, 100, 4, 0.5f, 0.2f, 20, 7},
        {"no sneak clip: uncorrected", 7, 100, 0, 0.5f, 2, 20, 0},
        {"a part without width", 7, 100, 4, 0.5f, 2, 0, 7},
    };
    // Three quarters of the time counts with this clip and stop. That is why the 40 s row uses
    // 53.3: it corrects to 39.98 s, just inside the limit.
    EXPECT_FLOAT_EQ(EndLessEnemyFieldController::CorrectedSearchLeft(100, 4, 0.5f), 75);
    // Both divisions round down: 75 s at 2 units a second is 150 units or 7.5 parts, so 7, and
    // three types over 7 parts give 0. At 0.2 units a second not even one part is to come, so the
    // whole rest goes out at once. Without a clip the full 100 s count, which makes 10 parts and a
    // share of 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EndLessEnemyFieldController::SearchedShare(c.unfound, c.left, c.clip, c.still, c.speed, c.width),
                  c.share);
    }
}

TEST_F(FieldTest, TheFirstPartCarriesOneSearchedObjectAndSevenDecoys) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        // The seed has to be set before the scene opens, because the ingredients are drawn and
        // spread while it starts.
        engine::Random::InitState(seed);
        engine::SceneManager::Shutdown();
        engine::Tweens::Reset();
        OpenScene(kForest);
        EnemyFieldPart* start = Field()->ActiveParts()[0].Get();
        EnemyFieldPart* first = Field()->ActiveParts()[1].Get();
        EXPECT_TRUE(start->IngredientsOnPart().empty());
        EXPECT_TRUE(start->EnemyOnThisPart().empty());
        ASSERT_EQ(first->IngredientsOnPart().size(), 8u);
        int searched = 0;
        for (const auto& ingredient : first->IngredientsOnPart())
            if (BaseFinderController::IsObjectOfSomeFindType(ingredient->GetGameObject()->Name(),
                                                             Finder()->IngredientsToFind()))
                ++searched;
        EXPECT_EQ(searched, 1);
        // The second part while 90 s are left: 56 s corrected, 3 parts, 2 of the 7.
        EXPECT_EQ(Field()->ActiveParts()[2]->IngredientsOnPart().size(), 8u);
        EXPECT_EQ(Field()->SearchedObjectsForNewPart(false), 2);
    }
}

}  // namespace
}  // namespace game
