/*
 * Drives OrderedSceneObject views by switching their scene objects on and off, and checks that the
 * two sources of a switch are told apart. A view hidden by the stack stays registered and comes
 * back when the view above it goes, while a view switched off by scene code leaves the stack. Both
 * tests read the result from the static node list of OrderedViewsManager.
 */
#include "framework/services/ordered_scene_object.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "framework/framework_fixture.h"
#include "framework/services/ordered_views_manager.h"

namespace QLM {
namespace {

using testing::FrameworkTest;

class OrderedSceneObjectTest : public FrameworkTest {
protected:
    // The order is set while the object is inactive, because activation is what registers the
    // view. Set afterwards, it would come too late for that registration.
    OrderedSceneObject* Place(const std::string& name, int order) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* view = go->AddComponent<OrderedSceneObject>();
        view->order = order;
        go->SetActive(true);
        return view;
    }
    static bool Registered(OrderedSceneObject* view) {
        for (const auto& node : OrderedViewsManager::Nodes())
            if (node.value == view) return true;
        return false;
    }
};

TEST_F(OrderedSceneObjectTest, HiddenAndShownByTheStackItStaysRegistered) {
    OrderedSceneObject* low = Place("Low", 1);
    int shown = 0, hidden = 0;
    low->OnShown += [&] { ++shown; };
    low->OnHide += [&] { ++hidden; };

    OrderedSceneObject* high = Place("High", 2);
    EXPECT_FALSE(low->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Registered(low));
    EXPECT_EQ(hidden, 1);

    high->GetGameObject()->SetActive(false);  // scene code: unregisters
    EXPECT_FALSE(Registered(high));
    EXPECT_TRUE(low->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(low->ignoreNext);
}

TEST_F(OrderedSceneObjectTest, AfterTheStackMovedItSceneCodeStillRegistersAndUnregisters) {
    OrderedSceneObject* view = Place("View", 3);
    OrderedSceneObject* cover = Place("Cover", 5);
    cover->GetGameObject()->SetActive(false);  // the view was hidden and shown once
    ASSERT_TRUE(view->GetGameObject()->ActiveSelf());

    view->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Registered(view));
    view->GetGameObject()->SetActive(true);
    ASSERT_TRUE(Registered(view));
    // The order set in Place outlives unregistering: the view comes back at 3 without being told
    // again.
    EXPECT_EQ(OrderedViewsManager::Top()->order, 3);

    // Destroy takes effect at the end of the frame, hence the extra frame. The cover left the
    // stack earlier, so an empty stack proves that destruction unregisters too.
    engine::Object::Destroy(view->GetGameObject());
    Frames(1);
    EXPECT_EQ(OrderedViewsManager::First(), nullptr);
}

}  // namespace
}  // namespace QLM
