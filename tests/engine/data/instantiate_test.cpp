/*
 * Exercises copying with Instantiate, loading templates and texts through Resources, and building
 * scenes through SceneFile. Tests that need files write their JSON into a temporary folder with
 * Write, load it by path or scene name, and inspect the objects that come out. Holder carries
 * reflected fields of several kinds plus a count of Awake calls, which tells a template from a
 * woken copy. Tests that boot the loop first install the scene source and load the build list, in
 * that order.
 */
#include "engine/data/instantiate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_file.h"
#include "engine/platform/application.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };

// A component with one field of each kind that must survive a copy.
class Holder : public Behaviour {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Vector3 offset;
    Ref<GameObject> partner;        // inside the copied hierarchy
    Ref<Holder> sibling;            // a component inside
    Ref<Transform> frame;           // a transform inside
    Ref<GameObject> outside;        // outside: kept
    Ref<Transform> holder;          // a transform inside
    std::vector<Ref<GameObject>> list;
    Ref<Transform> bone;            // a transform inside
    // Not reflected, so a copy starts from 0 and counts just its own Awake calls.
    int awakes = 0;
    void Awake() override { ++awakes; }
    // What is visited here is what a copy takes over and what JSON can set; a field left out would
    // keep its initial value in a copy.
    void Reflect(FieldVisitor& f) override {
        f("count", count);
        f("speed", speed);
        f("label", label);
        f("bone", bone);
        f("mood", mood);
        f("offset", offset);
        f("partner", partner);
        f("sibling", sibling);
        f("frame", frame);
        f("outside", outside);
        f("holder", holder);
        f("list", list);
    }
};

class DataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<Holder>("Holder");
        // Resource paths are resolved below the temporary folder, so what Write puts there can be
        // loaded by its relative path.
        Application::SetAssetsPath(root_.String());
    }
    void Write(const std::string& rel, const std::string& text) { root_.Write(rel, text); }
    testsupport::TempFolder root_{"data"};
    // A second name for the log capture inherited from the base fixture, not a capture of its own.
    ScopedLogCapture& log_ = logs;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be in one that encloses the
// primary template. Its names are what lets JSON say "Angry".
template <>
struct engine::EnumInfo<Mood> {
    static constexpr EnumEntry<Mood> entries[] = {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}};
};

TEST_F(DataTest, InstantiateCopiesFieldsAndRemapsInternalReferences) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* src = GameObject::Create("Source");
    GameObject* child = GameObject::Create("Child");
    child->GetTransform()->SetParent(src->GetTransform(), false);
    auto* a = src->AddComponent<Holder>();
    auto* b = child->AddComponent<Holder>();
    a->count = 7;
    a->speed = 2.5f;
    a->label = "hello";
    a->mood = Mood::Angry;
    a->offset = {1, 2, 3};
    a->partner = child;
    a->sibling = b;
    a->frame = child->GetTransform();
    a->outside = outside;
    a->holder = child->GetTransform();
    // One reference inside the copied hierarchy and one outside it, so remapping has to be decided
    // for each element.
    a->list = {child, outside};
    a->bone = child->GetTransform();
    src->GetTransform()->SetPosition({5, 0, 0});

    GameObject* copy = Instantiate(src);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Source(Clone)");
    auto* ca = copy->GetComponent<Holder>();
    ASSERT_NE(ca, nullptr);
    // The copy was woken exactly once, and the source's own count did not come along.
    EXPECT_EQ(ca->awakes, 1);
    EXPECT_EQ(ca->count, 7);
    EXPECT_FLOAT_EQ(ca->speed, 2.5f);
    EXPECT_EQ(ca->label, "hello");
    EXPECT_EQ(ca->mood, Mood::Angry);
    EXPECT_EQ(ca->offset, Vector3(1, 2, 3));
    GameObject* copy_child = copy->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(ca->partner.Get(), copy_child);
    // A component reference leads to the component on the copied child, not to b on the original.
    EXPECT_EQ(ca->sibling.Get(), copy_child->GetComponent<Holder>());
    EXPECT_EQ(ca->frame.Get(), copy_child->GetTransform());
    EXPECT_EQ(ca->outside.Get(), outside);
    EXPECT_EQ(ca->holder.Get(), copy_child->GetTransform());
    ASSERT_EQ(ca->list.size(), 2u);
    EXPECT_EQ(ca->list[0].Get(), copy_child);
    EXPECT_EQ(ca->list[1].Get(), outside);
    EXPECT_EQ(ca->bone.Get(), copy_child->GetTransform());
    // Pointing at an object outside the copied hierarchy is legitimate and must not be reported as
    // unresolved.
    EXPECT_FALSE(log_.Contains(LogType::Warning, "unresolved"));
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(5, 0, 0));
}

TEST_F(DataTest, InstantiateUnderParentKeepsLocalPoseUnlessWorldStays) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    GameObject* src = GameObject::Create("Src");
    src->GetTransform()->SetPosition({1, 1, 0});

    GameObject* local = Instantiate(src, parent->GetTransform(), false);
    // The source's pose is taken as local: (10, 0, 0) + (1, 1, 0) = (11, 1, 0).
    EXPECT_EQ(local->GetTransform()->Position(), Vector3(11, 1, 0));
    GameObject* world = Instantiate(src, parent->GetTransform(), true);
    // Staying at (1, 1, 0) in the world means a local position of (-9, 1, 0) under this parent.
    EXPECT_EQ(world->GetTransform()->Position(), Vector3(1, 1, 0));
    EXPECT_EQ(world->GetTransform()->Parent(), parent->GetTransform());
}

TEST_F(DataTest, TemplateLoadsAsAssetAndCopiesWakeUp) {
    // The reference "lid" comes before the object with that id in the document, so it can be
    // resolved only once the children exist as well.
    Write("Prefabs/Box.prefab.json", R"({"objects": [{"name": "Box", "id": "box",
        "components": [{"type": "Holder", "fields": {"count": 3, "mood": "Angry", "partner": {"ref": "lid"}}}],
        "children": [{"name": "Lid", "id": "lid", "active": false}]}]})");
    auto* tmpl = Resources::Load<GameObject>("Prefabs/Box");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->IsAsset());
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Box"), tmpl);  // cached
    EXPECT_EQ(tmpl->GetComponent<Holder>()->awakes, 0);            // templates get no callbacks

    GameObject* copy = Instantiate(tmpl);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(h->awakes, 1);
    EXPECT_EQ(h->count, 3);
    EXPECT_EQ(h->mood, Mood::Angry);
    ASSERT_TRUE(h->partner);
    EXPECT_EQ(h->partner->Name(), "Lid");
    EXPECT_FALSE(h->partner->ActiveSelf());
    // Proves that the reference was remapped to the copy's own child and does not point into the
    // shared template.
    EXPECT_EQ(h->partner->GetTransform()->Parent(), copy->GetTransform());
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Missing"), nullptr);
}

TEST_F(DataTest, SceneFileBadInputIsLoggedNotFatal) {
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{ not json", "malformed JSON"},
        {R"({"things": []})", "no \"objects\" list"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "unknown component type 'Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"partner": {"ref": "zz"}}}]}]})",
         "unresolved reference 'zz'"},
        {R"({"objects": [{"template": "Prefabs/None"}]})", "template 'Prefabs/None' not found"},
    };
    for (const auto& c : cases) {
        Write("bad.json", c.text);
        std::vector<GameObject*> roots;
        // The return value is ignored, since the logged message is what counts here. Objects may
        // have been built in spite of the bad entry, and those have to be deleted below.
        SceneFile::BuildFile((root_ / "bad.json").string(), roots);
        EXPECT_TRUE(log_.Contains(c.logged)) << c.text;
        for (GameObject* r : roots) delete r;
        // Otherwise a message from one case could satisfy a later one.
        log_.Clear();
    }
}

TEST_F(DataTest, SceneLoadsFromFileWithTemplatesAndBuildList) {
    Write("Prefabs/Coin.prefab.json", R"({"objects": [{"name": "Coin", "components": [{"type": "Holder"}]}]})");
    // A listed name stands for a file: "First" is scenes/First.scene.json. The first entry is also
    // the scene that Boot opens.
    Write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
    Write("scenes/First.scene.json", R"({"objects": [{"name": "Camera"}]})");
    // The placement overrides the template's name and position, while the Holder comes from the
    // template itself.
    Write("scenes/Second.scene.json", R"({"objects": [
        {"template": "Prefabs/Coin", "name": "Gold", "transform": {"position": [2, 0, 0]}}]})");
    SceneFile::InstallSceneSource();
    ASSERT_TRUE(SceneFile::LoadBuildList());
    Loop::Boot();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "First");
    // The new scene is active as soon as the call returns, with no frame run in between.
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Second");
    GameObject* gold = GameObject::Find("Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetTransform()->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(gold->GetComponent<Holder>()->awakes, 1);
    // Loading Second replaced First, so the camera of that scene is gone.
    EXPECT_EQ(GameObject::Find("Camera"), nullptr);
    EXPECT_FALSE(SceneManager::CanLoad("Third"));
}

TEST_F(DataTest, ASceneReachesThePartsOfAPlacedTemplateByIdAndPath) {
    Write("Prefabs/Hud.prefab.json", R"({"objects": [{"name": "HUD",
        "children": [{"name": "Money", "children": [{"name": "Coin", "components": [{"type": "Holder"}]}]}]}]})");
    // A reference into a placed template starts with the placement's id, hud, and goes on with
    // child names; the name of the template's root, HUD, is left out. A field of type Holder takes
    // the same kind of path and gets the component on the object found.
    Write("scene.json", R"({"objects": [
        {"template": "Prefabs/Hud", "id": "hud"},
        {"name": "Stall", "components": [{"type": "Holder", "fields": {
            "partner": {"ref": "hud/Money"}, "sibling": {"ref": "hud/Money/Coin"}}}]}]})");
    std::vector<GameObject*> roots;
    SceneFile::BuildFile((root_ / "scene.json").string(), roots);
    // Ends the test before roots[1] is read if an object is missing.
    ASSERT_EQ(roots.size(), 2u);
    auto* stall = roots[1]->GetComponent<Holder>();
    ASSERT_TRUE(stall->partner);
    EXPECT_EQ(stall->partner->GetTransform()->Path(), "HUD/Money");
    ASSERT_TRUE(stall->sibling);
    EXPECT_EQ(stall->sibling->GetGameObject()->Name(), "Coin");
    EXPECT_FALSE(log_.Contains("unresolved reference"));
    for (GameObject* r : roots) delete r;
}

TEST_F(DataTest, AServedBuildListAndSceneLoadFromOutsideTheResourceFolder) {
    Write("scenes/build.json", R"({"scenes": ["First"]})");
    Write("scenes/First.scene.json", R"({"objects": [{"name": "Camera"}]})");
    Write("elsewhere/build.json", R"({"scenes": ["Fixture", "First"]})");
    Write("elsewhere/fixture.scene.json", R"({"objects": [{"name": "Served"}]})");
    // The key is the resource path without its extension, the target a full file path. The file's
    // name need not match the scene's, as fixture.scene.json serves Fixture.
    Resources::Redirect("scenes/build", (root_ / "elsewhere/build.json").string());
    Resources::Redirect("scenes/Fixture", (root_ / "elsewhere/fixture.scene.json").string());
    SceneFile::InstallSceneSource();
    ASSERT_TRUE(SceneFile::LoadBuildList());
    EXPECT_TRUE(SceneManager::CanLoad("Fixture"));
    Loop::Boot();
    // Fixture comes first in the served list, while the folder's own list starts with First, so
    // this also shows which list was read.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Fixture");
    EXPECT_NE(GameObject::Find("Served"), nullptr);

    // Without the redirections the folder's own build list and scenes serve again.
    Resources::Redirect("scenes/build", "");
    Resources::Redirect("scenes/Fixture", "");
    // Reading the list again replaces the earlier one instead of adding to it, so Fixture can no
    // longer be loaded.
    ASSERT_TRUE(SceneFile::LoadBuildList());
    EXPECT_FALSE(SceneManager::CanLoad("Fixture"));
    EXPECT_TRUE(SceneManager::CanLoad("First"));
}

TEST_F(DataTest, TextAssetsLoadByPathWithoutExtension) {
    Write("Texts/en.json", R"({"data": []})");
    auto* text = Resources::Load<TextAsset>("Texts/en");
    ASSERT_NE(text, nullptr);
    // The text arrives unparsed, exactly as written, although the file holds JSON.
    EXPECT_EQ(text->Text(), R"({"data": []})");
    // LoadAll takes a folder, where Load takes the path of one asset.
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Texts").size(), 1u);
}
