/*
 * Scrolls a field of meadow parts and a strip of hills and checks where the pictures lie. The
 * controller keeps three parts active, listed from left to right, and the rest switched off in a
 * pool; a part that has left on the left goes to the pool and one from the pool is laid on the
 * right. The strip's pieces are not pooled but jump to the right end themselves. InitBackground
 * lays out the first parts and has to come before StartMovingWorld, from which everything moves
 * until StopMovingWorld.
 */
#include "game/minigames/ghost_hunt/endless_field_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/ui/get_screen.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using engine::Json;

// The expected positions are worked out from these two widths, so they have to match the pictures'
// real sizes in the scene.
constexpr float kPartWidth = 12;   // the meadow picture
constexpr float kPieceWidth = 18;  // the hills picture

// The name is also the id that the controller's references use, so it must be unique within the
// document.
Json Picture(const std::string& name, const char* sprite, bool active, float x = 0) {
    return {
        {"name", name},
        {"id", name},
        {"active", active},
        {"transform", {{"position", {x, 0, 0}}}},
        {"components",
         Json::array(
             {{{"type", "SpriteRenderer"},
               {"fields", {{"sprite", {{"asset", std::string("Game/MiniGames/GhostHunt/GhostHunt#") + sprite}}}}}}})}};
}

// The scroller with `parts` meadow parts in its pool and a strip of three hills pieces from x −2.
Json ScrollerDoc(int parts, float partsSpeed, float bgSpeed) {
    Json field = {{"name", "Field"}, {"children", Json::array()}};
    Json partRefs = Json::array(), pieceRefs = Json::array();
    for (int i = 1; i <= parts; ++i) {
        // The parts start switched off; it is the controller that turns on those it lays out.
        field["children"].push_back(Picture("Part" + std::to_string(i), "meadow", false));
        partRefs.push_back({{"ref", "Part" + std::to_string(i)}});
    }
    Json strip = {{"name", "Strip"}, {"children", Json::array()}};
    for (int i = 1; i <= 3; ++i) {
        // The pieces' centres are at -2, 16 and 34, one width apart, so they touch without a gap.
        strip["children"].push_back(Picture("Piece" + std::to_string(i), "hills", true, -2 + kPieceWidth * (i - 1)));
        pieceRefs.push_back({{"ref", "Piece" + std::to_string(i)}});
    }
    field["components"] = Json::array({{{"type", "EndlessFieldController"},
                                        {"fields",
                                         {{"_partsOfField", partRefs},
                                          {"_backgroundParts", pieceRefs},
                                          {"_partsSpeed", partsSpeed},
                                          {"_bgSpeed", bgSpeed}}}}});
    // The strip stands beside the field and not under it, so moving the field in a test leaves the
    // hills where they are.
    return {{"objects", Json::array({{{"name", "Scroller"}, {"children", Json::array({field, strip})}}})}};
}

class EndlessFieldControllerTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenEmptyScene();
    }
    // At the default speeds of 0 nothing drifts, and a position changes only when the test or a
    // recycling changes it.
    EndlessFieldController* Open(int parts, float partsSpeed = 0, float bgSpeed = 0) {
        engine::GameObject* root = Build(ScrollerDoc(parts, partsSpeed, bgSpeed));
        field = root->GetComponentInChildren<EndlessFieldController>();
        strip = root->GetTransform()->Find("Strip");
        field->InitBackground();
        return field;
    }
    static float RightEdge(const engine::Ref<engine::GameObject>& part) {
        return part->GetComponent<engine::SpriteRenderer>()->GetBounds().Max().x;
    }
    // The parts' centres in the order of the active list, leftmost first.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& part : field->ActiveParts()) xs.push_back(part->GetTransform()->Position().x);
        return xs;
    }

    EndlessFieldController* field = nullptr;
    engine::Transform* strip = nullptr;
};

TEST_F(EndlessFieldControllerTest, ThreePartsLieEdgeToEdgeFromTheFieldsOrigin) {
    // One part more than can be active: three are laid at 0, 12 and 24, and the fourth waits in
    // the pool.
    Open(4);
    ASSERT_EQ(field->ActiveParts().size(), 3u);
    EXPECT_EQ(Xs(), (std::vector<float>{0, kPartWidth, 2 * kPartWidth}));
    for (const auto& part : field->ActiveParts()) EXPECT_TRUE(part->ActiveSelf());
    ASSERT_EQ(field->PartsPool().size(), 1u);
    EXPECT_FALSE(field->PartsPool().front()->ActiveSelf());
}

TEST_F(EndlessFieldControllerTest, APartIsRecycledOnlyOnceItsRightEdgeIsMoreThanOneUnitPastTheLeftEdge) {
    const struct {
        float beyond;  // how far left of the screen's left edge the first part's right edge lies
        bool recycled;
    } cases[] = {{0.15f, false}, {0.5f, false}, {0.99f, false}, {1.01f, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beyond);
        Open(4);
        const float left = QLM::GetScreen::left();
        // A picture's right edge is half a width right of its centre. For 1.01 the centre goes
        // 1.01 + 6 = 7.01 left of the screen's edge, which puts the right edge 1.01 past it. The
        // parts move with the field, and the first one lies at its origin.
        field->GetTransform()->SetPosition({left - c.beyond - kPartWidth / 2, 0, 0});
        // Kept to compare by identity, since a recycled part is no longer at the front of the
        // list.
        const engine::Ref<engine::GameObject> first = field->ActiveParts().front();
        field->StartMovingWorld();
        Frame();
        EXPECT_EQ(field->ActiveParts().front() == first, !c.recycled);
        EXPECT_EQ(field->ActiveParts().size(), 3u);
        // After a recycling the former third part is at index 1, and the new one must lie a full
        // width to its right.
        if (c.recycled) EXPECT_NEAR(Xs().back(), Xs()[1] + kPartWidth, 0.001f) << "the new part on the right";
        // Removes field and strip at once, through their common parent, so that the next case does
        // not run beside this one.
        engine::Object::DestroyImmediate(field->GetTransform()->Parent()->GetGameObject());
    }
}

TEST_F(EndlessFieldControllerTest, WithThreePartsTheOneLeavingOnTheLeftComesBackOnTheRight) {
    Open(3, 12);
    field->StartMovingWorld();
    // Six rounds bring each of the three parts round twice; at 12 units a second a part's width
    // passes in one second.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const engine::Ref<engine::GameObject> leaving = field->ActiveParts().front();
        ASSERT_TRUE(FramesUntil([&] { return field->ActiveParts().back() == leaving; }, 3));
        EXPECT_TRUE(leaving->ActiveSelf());
        // With three parts the pool has no spare, so the leaving part itself has to be the one
        // taken out again, which leaves the pool empty.
        EXPECT_TRUE(field->PartsPool().empty());
        EXPECT_NEAR(RightEdge(leaving) - RightEdge(field->ActiveParts()[1]), kPartWidth, 0.001f);
    }
}

TEST_F(EndlessFieldControllerTest, PartsAndStripMoveAtTheirOwnSpeedsUntilTheWorldStops) {
    Open(4, 1.5f, 0.5f);
    field->StartMovingWorld();
    engine::Transform* piece = strip->GetChild(0);
    const float part0 = Xs().front(), piece0 = piece->Position().x;
    Seconds(2);
    // In two seconds the parts go 1.5 * 2 = 3 units to the left and the hills 0.5 * 2 = 1.
    EXPECT_NEAR(Xs().front(), part0 - 3, 0.01f);
    EXPECT_NEAR(piece->Position().x, piece0 - 1, 0.01f);
    field->StopMovingWorld();
    // Read again after the stop, and compared exactly: not even one more frame of movement is
    // allowed.
    const float part1 = Xs().front(), piece1 = piece->Position().x;
    Seconds(1);
    EXPECT_EQ(Xs().front(), part1);
    EXPECT_EQ(piece->Position().x, piece1);
}

TEST_F(EndlessFieldControllerTest, AStripPieceWrapsToTheRightOnceMoreThanOneUnitOffTheScreen) {
    Open(4, 0, 0);
    field->StartMovingWorld();
    const float left = QLM::GetScreen::left();
    engine::Transform* first = strip->GetChild(0);
    // Puts the piece's right edge 1.01 units past the screen's left edge, just over the limit of
    // one unit.
    first->SetPosition({left - 1.01f - kPieceWidth / 2, 0, 0});
    Frame();
    // The last piece is at 34, so the wrapped one lands at 34 + 18 = 52, edge to edge with it.
    EXPECT_NEAR(first->Position().x, strip->GetChild(2)->Position().x + kPieceWidth, 0.001f);
}

}  // namespace
}  // namespace game
