/*
 * Checks two kinds of moving scenery by building small scenes from JSON, running frames and
 * reading world positions back. The first kind scrolls its layers to the right and wraps them
 * inside a tile; the second moves a band of three pictures to the left and sends the leftmost one
 * to the right end. Component fields point at scene objects through "ref" values that match an
 * "id" in the same document, so the two must agree. The looping cases share one scene, so they
 * destroy their objects before the next build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/ui/get_screen.h"
#include "game/minigames/scenery/parallax_background.h"
#include "game/minigames/scenery/parallax_scrolling_background.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using engine::Json;

// The band's layout is measured by this width: three pictures edge to edge stand at 0, 12 and 24,
// and a right edge is the picture's x plus 6. It has to match the sprite named in Picture.
constexpr float kWidth = 12;  // the meadow picture

// The name doubles as the id, so a picture called A answers both a component's ref and a lookup by
// name through Find.
Json Picture(const std::string& name, float x, float y = 0) {
    return {{"name", name},
            {"id", name},
            {"transform", {{"position", {x, y, 0}}}},
            {"components",
             Json::array({{{"type", "SpriteRenderer"},
                           {"fields", {{"sprite", {{"asset", "Game/MiniGames/GhostHunt/GhostHunt#meadow"}}}}}}})}};
}

class ParallaxTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenEmptyScene();
    }
};

// ---- the scrolling tiles ----

TEST_F(ParallaxTest, ScrollingLayersMoveByTheirRatioWrapIntoTheirTileAndCarryACopyATileToTheLeft) {
    // With scrollSpeed 2 and a tile of 20, one second adds 2 times the ratio, taken into the tile:
    // 25 becomes 5 and then 6; -1 becomes 19, and two units more make 21, which wraps to 1. Ratio
    // 0 skips the wrap too, so 25 stays 25. With parallax off the ratio is ignored, so a ratio of
    // 0 still gives 3 + 2 = 5.
    const struct {
        const char* name;
        bool parallaxAllowed;
        float speedRatio, startX, afterOneSecond;
    } cases[] = {
        {"half the speed", true, 0.5f, 3, 4},
        {"ratio 0 stands still, unwrapped", true, 0, 25, 25},
        {"a layer outside its tile jumps into it", true, 0.5f, 25, 6},
        {"no parallax: every layer at the common speed", false, 0, 3, 5},
        {"a layer left of zero jumps into its tile from the right", true, 1, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* sky = Build(
            {{"objects",
              Json::array(
                  {{{"name", "Sky"},
                    {"components", Json::array({{{"type", "ParallaxScrollingBackground"},
                                                 {"fields",
                                                  {{"parallaxAllowed", c.parallaxAllowed},
                                                   {"scrollSpeed", 2},
                                                   {"layers", Json::array({{{"layer", {{"ref", "Layer"}}},
                                                                            {"tileSize", 20},
                                                                            {"speedRatio", c.speedRatio}}})}}}}})},
                    {"children", Json::array({{{"name", "Layer"},
                                               {"id", "Layer"},
                                               {"transform", {{"position", {c.startX, 0, 0}}}},
                                               {"children", Json::array({Picture("Picture", 0)})}}})}}})}});
        engine::Transform* layer = sky->GetTransform()->Find("Layer");
        Seconds(1);
        EXPECT_NEAR(layer->Position().x, c.afterOneSecond, 0.05f);
        // The picture is child 0 and the copy is appended as child 1. As a child the copy travels
        // with the layer, one tile to its left, and fills the gap that opens there as the layer
        // runs right.
        ASSERT_EQ(layer->ChildCount(), 2);
        engine::Transform* copy = layer->GetChild(1);
        EXPECT_EQ(copy->GetGameObject()->Name(), "Layer(Clone)");
        EXPECT_FLOAT_EQ(copy->LocalPosition().x, -20);
        EXPECT_EQ(copy->ChildCount(), 1) << "the copy carries the layer's pictures";
        engine::Object::DestroyImmediate(sky);
    }
}

// ---- the bands of pictures ----

class ParallaxBackgroundTest : public ParallaxTest {
protected:
    // The pictures start scattered at -30, 40 and 7, so a neat row can only come from
    // SetLayersStartPos, and their different heights show whether each kept its own. A second call
    // replaces root, so the old objects must be destroyed before it.
    void Open(float speed, float offset) {
        root = Build(
            {{"objects",
              Json::array(
                  {{{"name", "Band"},
                    {"components",
                     Json::array({{{"type", "ParallaxBackground"},
                                   {"fields",
                                    {{"_backgroundLayers",
                                      Json::array({{{"_layerParts",
                                                     Json::array({{{"ref", "A"}}, {{"ref", "B"}}, {{"ref", "C"}}})},
                                                    {"_layerSpeed", speed},
                                                    {"_bgOffset", offset}}})}}}}})},
                    {"children", Json::array({Picture("A", -30, 1), Picture("B", 40, 2), Picture("C", 7, 3)})}}})}});
        band = root->GetComponent<ParallaxBackground>();
    }
    engine::Transform* Part(const char* name) const { return root->GetTransform()->Find(name); }
    // Sorted because the layout shuffles the pictures: the tests ask which places are taken, not
    // which picture took them.
    std::vector<float> SortedXs() const {
        std::vector<float> xs;
        for (const char* name : {"A", "B", "C"}) xs.push_back(Part(name)->Position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    engine::GameObject* root = nullptr;
    ParallaxBackground* band = nullptr;
};

TEST_F(ParallaxBackgroundTest, TheStartLayoutPutsThePicturesEdgeToEdgeInANewOrderKeepingTheirHeights) {
    Open(1, 0);
    std::vector<std::string> orders;
    for (int i = 0; i < 8; ++i) {
        band->SetLayersStartPos();
        EXPECT_EQ(SortedXs(), (std::vector<float>{0, kWidth, 2 * kWidth}));
        std::string order;
        for (const auto& part : band->Layers().front()._layerParts) order += part->GetGameObject()->Name();
        orders.push_back(order);
    }
    EXPECT_FLOAT_EQ(Part("A")->Position().y, 1);
    EXPECT_FLOAT_EQ(Part("C")->Position().y, 3);
    // std::unique drops only equal neighbours, hence the sort first. What remains counts the
    // distinct orders among eight layouts, out of the six that three pictures allow.
    std::sort(orders.begin(), orders.end());
    EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1) << "the order is drawn anew";
}

TEST_F(ParallaxBackgroundTest, TheBandMovesOnlyBetweenStartAndStop) {
    Open(2, 0);
    band->SetLayersStartPos();
    const std::vector<float> laid = SortedXs();
    Seconds(1);
    EXPECT_EQ(SortedXs(), laid);
    band->StartMovingBackground();
    Seconds(1);
    // At speed 2 the leftmost picture goes from 0 to -2. Its right edge is then at 4, still in the
    // right half of the screen, so no wrap disturbs the front of the sorted list.
    EXPECT_NEAR(SortedXs().front(), laid.front() - 2, 0.01f);
    band->StopMovingBackground();
    const std::vector<float> stopped = SortedXs();
    Seconds(1);
    EXPECT_EQ(SortedXs(), stopped);
}

TEST_F(ParallaxBackgroundTest, APictureGoesToTheRightEndOnlyOnceItsRightEdgeIsTheOffsetPastTheLeftEdge) {
    const struct {
        float offset, beyond;  // how far left of the screen's left edge its right edge lies
        bool wraps;
    } cases[] = {{0, 0.01f, true}, {0, -0.01f, false}, {2, 1.9f, false}, {2, 2.1f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offset << " " << c.beyond);
        // Speed 0 keeps the row still, so the single frame below can change a position only by
        // wrapping.
        Open(0, c.offset);
        band->SetLayersStartPos();
        const float left = QLM::GetScreen::left();
        engine::Transform* leftmost = band->Layers().front()._layerParts.front()->GetTransform();
        // Read before the picture is moved: the row ends at 24, so a wrapped picture lands on 24 +
        // 12 = 36.
        const float rightmost = SortedXs().back();
        // The position is the picture's centre, hence the half width. A negative beyond leaves the
        // right edge 0.01 inside the screen.
        leftmost->SetPosition({left - c.beyond - kWidth / 2, 0, 0});
        band->StartMovingBackground();
        Frame();
        EXPECT_EQ(std::abs(leftmost->Position().x - (rightmost + kWidth)) < 0.001f, c.wraps);
        engine::Object::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace game
