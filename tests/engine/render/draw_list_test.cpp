/*
 * Checks what gets drawn and in which order. SortingLayer holds the shared list of layers, in
 * which a layer's position, not its id, decides its rank; DrawList::Build then sorts the renderers
 * by layer, by order within the layer and last by scene order. The tests build small scenes with
 * Add and compare the object names in the resulting list. A last test runs frames to see the
 * visibility messages follow the camera.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

class DrawListTest : public testing::EngineFixture {
protected:
    // Makes an object with a sprite renderer that would be drawn as it stands, so a test can take
    // away one condition and see the effect of that alone.
    SpriteRenderer* Add(const std::string& name, const std::string& layer, int order, Transform* parent = nullptr) {
        GameObject* go = MakeObject(name);
        if (parent) go->GetTransform()->SetParent(parent, false);
        auto* sr = go->AddComponent<SpriteRenderer>();
        // The sprite is made on the first call and shared by the later ones, so the renderers
        // differ only in their sorting and place in the scene.
        sr->SetSprite(sprite_ ? sprite_ : (sprite_ = MakeSprite()));
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        return sr;
    }

    static std::vector<std::string> Names(const std::vector<Renderer*>& list) {
        std::vector<std::string> out;
        for (Renderer* r : list) out.push_back(r->GetGameObject()->Name());
        return out;
    }

    Sprite* sprite_ = nullptr;
};

class SortingLayerTest : public EngineTest {};

TEST_F(SortingLayerTest, ShippedLayersFollowTheGameOrder) {
    std::vector<std::string> names;
    for (const auto& l : SortingLayer::Layers()) names.push_back(l.name);
    EXPECT_EQ(
        (std::vector<std::string>{"Down", "Default", "Background", "FarLayer", "MiddleLayer", "NearLayer", "Canvas"}),
        names);
    // Id and rank are different things: Default has id 0 but stands second in the list, while the
    // value 4 of MiddleLayer is its position counted from 0.
    EXPECT_EQ(0, SortingLayer::NameToID("Default"));
    EXPECT_EQ(4, SortingLayer::GetLayerValueFromName("MiddleLayer"));
    ASSERT_TRUE(SortingLayer::LayerBefore(SortingLayer::NameToID("NearLayer")));
    EXPECT_EQ("MiddleLayer", SortingLayer::LayerBefore(SortingLayer::NameToID("NearLayer"))->name);
    EXPECT_FALSE(SortingLayer::LayerBefore(SortingLayer::NameToID("Down")));  // the first has none
    EXPECT_FALSE(SortingLayer::FindID("Nowhere"));
    EXPECT_EQ("", SortingLayer::IDToName(99));
}

TEST_F(SortingLayerTest, AListWithoutDefaultGetsItFirstAndDuplicatesAreDropped) {
    ScopedLogCapture log;
    // The second Back is dropped and Default is put in front, which gives Default, Back, Front, so
    // id 6 has the value 2.
    SortingLayer::SetLayers({{5, "Back"}, {6, "Front"}, {7, "Back"}});
    ASSERT_EQ(3u, SortingLayer::Layers().size());
    EXPECT_EQ("Default", SortingLayer::Layers()[0].name);
    EXPECT_EQ(2, SortingLayer::GetLayerValueFromID(6));
    EXPECT_EQ(0, SortingLayer::GetLayerValueFromID(42));  // unknown ids sort as "Default"
    EXPECT_TRUE(log.Contains(LogType::Warning, "duplicate"));
}

TEST_F(DrawListTest, OrdersByLayerThenOrderThenSceneOrder) {
    Add("near", "NearLayer", -5);
    Add("far-high", "FarLayer", 10);
    Add("far-low", "FarLayer", 1);
    GameObject* group = MakeObject("group");
    Add("tie-first", "Default", 3, group->GetTransform());
    Add("tie-second", "Default", 3);
    // Layer outranks order: Down comes first in spite of its 100, and NearLayer comes last in
    // spite of its -5. The two ties share layer and order, so their place in the scene decides,
    // with the child of group ahead of the object made after it.
    Add("down", "Down", 100);
    EXPECT_EQ((std::vector<std::string>{"down", "tie-first", "tie-second", "far-low", "far-high", "near"}),
              Names(DrawList::Build()));
}

TEST_F(DrawListTest, LeavesOutWhatDrawsNothing) {
    Add("shown", "Default", 0);
    Add("disabled", "Default", 0)->SetEnabled(false);
    Add("inactive", "Default", 0)->GetGameObject()->SetActive(false);
    // Add has already set a sprite, so this renderer is enabled and active and is left out only
    // for having nothing to show.
    Add("no-sprite", "Default", 0)->SetSprite(nullptr);
    // A particle system brings its own renderer, which has no particles to draw while the system
    // is not playing.
    MakeObject("idle-particles")->AddComponent<ParticleSystem>()->SetPlayOnAwake(false);
    EXPECT_EQ((std::vector<std::string>{"shown"}), Names(DrawList::Build()));
}

TEST_F(DrawListTest, LayerByNameInSceneDataWinsAndUnknownNamesFallBackToDefault) {
    auto* sr = Add("x", "Default", 0);
    // The id and the name disagree on purpose, to show which of them counts when scene data holds
    // both.
    Json fields = {{"sortingLayerID", 3}, {"sortingLayerName", "NearLayer"}, {"sortingOrder", 7}};
    Reflection::LoadFields(sr, fields, nullptr);
    EXPECT_EQ("NearLayer", sr->SortingLayerName());
    EXPECT_EQ(7, sr->SortingOrder());
    ScopedLogCapture log;
    sr->SetSortingLayerName("Nowhere");
    EXPECT_EQ(0, sr->SortingLayerID());
    EXPECT_TRUE(log.Contains(LogType::Warning, "no sorting layer named 'Nowhere'"));
}

// Counts the visibility messages it gets.
class VisibilityProbe : public Behaviour {
public:
    // Publishes the counters under the message names, through which the renderer's visibility
    // changes reach them.
    void Reflect(FieldVisitor& f) override {
        f.Method("OnBecameVisible", &VisibilityProbe::Visible);
        f.Method("OnBecameInvisible", &VisibilityProbe::Invisible);
    }
    void Visible() { ++visible; }
    void Invisible() { ++invisible; }
    int visible = 0, invisible = 0;
};

TEST_F(DrawListTest, VisibilityFollowsTheCameraView) {
    MakeCamera(5);  // sees x in [-8.9, 8.9] at 16:9
    auto* sr = Add("ghost", "Default", 0);
    auto* probe = sr->GetGameObject()->AddComponent<VisibilityProbe>();
    Frames(1);
    EXPECT_TRUE(sr->IsVisible());
    EXPECT_EQ(1, probe->visible);

    sr->GetTransform()->SetPosition({20, 0, 0});
    // A move alone changes nothing yet; visibility is worked out as a frame runs, hence one frame
    // after every step.
    Frames(1);
    EXPECT_FALSE(sr->IsVisible());
    EXPECT_EQ(1, probe->invisible);

    sr->GetTransform()->SetPosition({0, 0, 0});
    Frames(1);
    // Deactivating a visible object also counts as leaving the view, and its probe still gets the
    // message: the second invisible one, after the move to x = 20.
    sr->GetGameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(2, probe->visible);
    EXPECT_EQ(2, probe->invisible);
}

}  // namespace
}  // namespace engine
