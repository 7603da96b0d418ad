// Sorting-order shifts, order blocks, name searches, the projectile flight and the animator keeper.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "game/navigation/e_transform.h"
#include "game/navigation/navigation_fixture.h"
#include "game/navigation/preserve_animator_on_disable.h"
#include "game/navigation/sprite_order_and_layer_controller.h"

namespace game {
namespace {

using Extensions::ETransform;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;

class SortingTest : public testing::NavigationTest {
protected:
    // A negative order, the default, leaves the node without a renderer; 0 is a real sorting
    // order. Order() reads the renderer unchecked, so use it only on nodes made with 0 or more.
    static GameObject* Node(const std::string& name, GameObject* parent, int order = -1) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        if (order >= 0) {
            auto* r = go->AddComponent<SpriteRenderer>();
            r->SetSortingOrder(order);
        }
        return go;
    }
    static int Order(GameObject* go) { return go->GetComponent<SpriteRenderer>()->SortingOrder(); }
};

TEST_F(SortingTest, AnIgnoredDirectChildKeepsItsSubtreeButAnIgnoredGrandchildIsShifted) {
    GameObject* root = Node("Root", nullptr, 0);
    GameObject* child = Node("Child", root, 1);
    GameObject* grandchild = Node("Grandchild", child, 2);
    GameObject* other = Node("Other", root, 3);
    // The ignore list counts only for the root's direct children, so naming the grandchild has no
    // effect and it moves from 2 to 12 with its parent.
    ETransform::ChangeOrderRecursively(root->GetTransform(), 10, {grandchild->GetTransform()});
    EXPECT_EQ(Order(root), 10);
    EXPECT_EQ(Order(child), 11);
    EXPECT_EQ(Order(grandchild), 12);
    // Shifts add up: the root goes from 10 to 20 and Other from 13 to 23. The ignored child stays
    // at 11 and holds back the grandchild, though that one is not in the list.
    ETransform::ChangeOrderRecursively(root->GetTransform(), 10, {child->GetTransform()});
    EXPECT_EQ(Order(root), 20);
    EXPECT_EQ(Order(child), 11);
    EXPECT_EQ(Order(grandchild), 12);
    EXPECT_EQ(Order(other), 23);
}

TEST_F(SortingTest, OrderBlocksAreAsWideAsTheRangeAndLayersMoveWholeBlocks) {
    GameObject* root = Node("Heroine", nullptr, 3);
    GameObject* arm = Node("Arm", root, 5);
    GameObject* hat = Node("Hat", arm, 7);
    auto* blocks = root->AddComponent<SpriteOrderAndLayerController>();
    // The width is the highest order minus the lowest, 7 - 3 = 4. Layer 2 then lifts the hierarchy
    // by two widths, 8, so 3, 5, 7 become 11, 13, 15.
    EXPECT_EQ(blocks->deltaOrders(), 4);
    blocks->SetLayer(2);
    EXPECT_EQ(Order(root), 11);
    EXPECT_EQ(Order(arm), 13);
    EXPECT_EQ(Order(hat), 15);
    EXPECT_EQ(blocks->minSpriteOrder(), 11);
    EXPECT_EQ(blocks->maxSpriteOrder(), 15);
    // Setting one end moves the whole hierarchy by one amount, so the gaps stay: -11 turns 11, 13,
    // 15 into 0, 2, 4, and the maximum of 10 set below adds 6.
    blocks->SetMinSpriteOrder(0);
    EXPECT_EQ(Order(root), 0);
    EXPECT_EQ(blocks->maxSpriteOrder(), 4);
    blocks->SetMaxSpriteOrder(10);
    EXPECT_EQ(Order(hat), 10);
    EXPECT_EQ(blocks->minSpriteOrder(), 6);
}

TEST_F(SortingTest, TheSortingLayerChangesOnlyToANewValueAndSkipsIgnoredParts) {
    GameObject* root = Node("Heroine", nullptr, 0);
    GameObject* shadow = Node("Shadow", root, 1);
    shadow->GetComponent<SpriteRenderer>()->SetSortingLayerID(5);
    auto* blocks = root->AddComponent<SpriteOrderAndLayerController>();
    blocks->ignoredParts().push_back(shadow->GetTransform());
    root->GetComponent<SpriteRenderer>()->SetSortingLayerID(2);
    blocks->SetEditorLayer(0);  // the first setting to 0 changes nothing
    EXPECT_EQ(root->GetComponent<SpriteRenderer>()->SortingLayerID(), 2);
    blocks->SetEditorLayer(engine::SortingLayer::NameToID("FarLayer"));
    EXPECT_EQ(root->GetComponent<SpriteRenderer>()->SortingLayerID(), 3);
    EXPECT_EQ(shadow->GetComponent<SpriteRenderer>()->SortingLayerID(), 5);
    // The renderer is put back to 2 without telling the controller. The next call compares with
    // the value the controller was last given, 3, and not with the renderer, so the 2 survives.
    root->GetComponent<SpriteRenderer>()->SetSortingLayerID(2);
    blocks->SetEditorLayer(3);  // unchanged value: nothing
    EXPECT_EQ(root->GetComponent<SpriteRenderer>()->SortingLayerID(), 2);
    EXPECT_EQ(engine::SortingLayer::NameToID("MiddleLayer"), 4);
}

TEST_F(SortingTest, AHierarchyWithoutARendererOutsideItsIgnoredPartsIsLoggedAndNeverShifted) {
    GameObject* root2 = Node("Ignored", nullptr);
    GameObject* only = Node("Only", root2, 4);
    // The object is off while it is put together, so the ignore list already holds Only when the
    // component wakes and looks for renderers.
    root2->SetActive(false);
    auto* blocks2 = root2->AddComponent<SpriteOrderAndLayerController>();
    blocks2->ignoredParts().push_back(only->GetTransform());
    root2->SetActive(true);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "no sprite renderer"));
    blocks2->SetMinSpriteOrder(20);
    blocks2->SetEditorLayer(4);
    EXPECT_EQ(Order(only), 4);
    EXPECT_EQ(only->GetComponent<SpriteRenderer>()->SortingLayerID(), 0);
}

TEST_F(SortingTest, ANameSearchPrefersADirectChildThenTheLastChildsSubtree) {
    GameObject* root = Node("Root", nullptr);
    GameObject* first = Node("First", root);
    // First stands before Last, so a search that took the children in order would return
    // Hand_deep; the expected answer is Hand_last.
    Node("Hand_deep", first);
    GameObject* last = Node("Last", root);
    GameObject* deep = Node("Hand_last", last);
    EXPECT_EQ(ETransform::FindByNamePartInChildren(root->GetTransform(), "Hand"), deep->GetTransform());
    GameObject* direct = Node("MyHand", root);
    EXPECT_EQ(ETransform::FindByNamePartInChildren(root->GetTransform(), "Hand"), direct->GetTransform());
    // The plain search is case-sensitive and no name here contains a lower-case "hand"; the
    // ToLower variant finds it in MyHand.
    EXPECT_EQ(ETransform::FindByNamePartInChildren(root->GetTransform(), "hand"), nullptr);
    EXPECT_EQ(ETransform::FindByNamePartToLowerInChildren(root->GetTransform(), "hand"), direct->GetTransform());
}

// Gives the coroutine a component to run on and adds no behaviour of its own.
class FlightHost : public engine::Behaviour {};

TEST_F(SortingTest, AFlightWithoutAFiniteLaunchCallsTheNextActionAtOnceWithoutMoving) {
    struct Case {
        engine::Vector3 target;
        bool flies;
    };
    // The bag starts at the origin: a target below it or level with it gives no flight, while y =
    // 2 does.
    for (const Case& c : {Case{{3, -2, 0}, false}, Case{{3, 0, 0}, false}, Case{{3, 2, 0}, true}}) {
        SCOPED_TRACE(c.target.y);
        GameObject* go = GameObject::Create("Bag");
        auto* host = go->AddComponent<FlightHost>();
        int arrived = 0;
        host->StartCoroutine(ETransform::ProjectileMotion(go->GetTransform(), c.target, {0, 0}, false, [&] { ++arrived; }));
        // No frame has been run yet, so a count of 1 means the action was called within
        // StartCoroutine itself. The count after three seconds rules out a second call and shows
        // that the real flight ends once.
        EXPECT_EQ(arrived, c.flies ? 0 : 1);
        Seconds(3);
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(go->GetTransform()->Position() != engine::Vector3::Zero, c.flies);
        engine::Object::Destroy(go);
        Frames(1);
    }
}

TEST_F(SortingTest, AnimatorValuesComeBackOnceAfterADisabling) {
    auto controller = engine::AnimatorController::FromJson(engine::Json::parse(R"({"parameters": [
        {"name": "speed", "type": "Float"}, {"name": "mood", "type": "Int"}, {"name": "happy", "type": "Bool"},
        {"name": "jump", "type": "Trigger"}], "layers": [{"name": "Base", "default": "idle", "states": [{"name": "idle"}]}]})"),
                                                           "keeper");
    GameObject* go = GameObject::Create("Dragon");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
    auto* keeper = go->AddComponent<PreserveAnimatorOnDisable>();
    Frames(1);
    animator->SetFloat("speed", 2.5f);
    animator->SetInteger("mood", 3);
    animator->SetBool("happy", true);
    keeper->SetEnabled(false);
    // All four parameters are saved, the trigger included.
    EXPECT_TRUE(log_.Contains("Saving Animator state: 4"));
    EXPECT_EQ(keeper->parms.size(), 4u);
    // Other values are written while the keeper is off, so the 2.5 and 3 read below can only come
    // from its restore.
    animator->SetFloat("speed", 0);
    animator->SetInteger("mood", 0);
    keeper->SetEnabled(true);
    EXPECT_TRUE(log_.Contains("Restoring Animator state."));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("mood"), 3);
    EXPECT_TRUE(keeper->parms.empty());
    // A second enabling without a disabling writes nothing.
    animator->SetFloat("speed", 1);
    // Clearing parms by hand drops whatever this disabling saved, so the enabling finds nothing to
    // write back and speed keeps its 1.
    keeper->SetEnabled(false);
    keeper->parms.clear();
    keeper->SetEnabled(true);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1);
}

}  // namespace
}  // namespace game
