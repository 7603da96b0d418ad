/*
 * Checks the host object behind the services: the first call that needs it builds it, and it stays
 * through scene loads. Agents are components of which one per type is registered, created either
 * directly on the host or from a template, and UI agents go on a canvas below the host. Existing
 * and ExistingCanvas just look and may return null, while GetGameObject and CheckCanvas build what
 * is missing. The tests use this difference to see when something was created. Many run one more
 * frame before checking, because destruction and scene loads are deferred.
 */
#include "framework/services/service_container.h"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/engine_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "framework/framework_fixture.h"
#include "framework/services/agent_object.h"
#include "framework/services/coroutine_handler.h"

namespace QLM {

// Two separate types, because the registered agent is kept per type. They stand outside the
// unnamed namespace, and the warnings checked below name them with the prefix "QLM.".
class ProbeAgent : public AgentObject<ProbeAgent> {};
class ProbeUIAgent : public AgentObject<ProbeUIAgent> {};

namespace {

using testing::FrameworkTest;

class ServiceContainerTest : public FrameworkTest {};

TEST_F(ServiceContainerTest, FirstServiceCallBuildsTheHostThatSurvivesSceneLoads) {
    EXPECT_EQ(ServiceContainer::Existing(), nullptr);

    // Stands for any first use of a service. The wait it starts is not looked at, only the host
    // that the call brings into being.
    CoroutineHandler::Start(engine::Seconds(10), nullptr, false, false);

    engine::GameObject* root = ServiceContainer::Existing();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "ServiceContainer");
    EXPECT_EQ(root->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    // The event system is the single child, so the canvas is not built along with the host.
    ASSERT_EQ(root->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(root->GetTransform()->GetChild(0)->GetGameObject()->Name(), "EventSystem");
    EXPECT_NE(root->GetComponent<CoroutineHandler>(), nullptr);

    engine::SceneManager::LoadScene("B");
    Frames(1);
    EXPECT_EQ(ServiceContainer::Existing(), root);
}

TEST_F(ServiceContainerTest, TheEventSystemTakesInputAndTheCanvasComesWithTheFirstUIAgentAt32766) {
    engine::GameObject* root = ServiceContainer::GetGameObject();
    engine::GameObject* events = root->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_NE(events->GetComponent<engine::EventSystem>(), nullptr);
    auto* module = events->GetComponent<engine::StandaloneInputModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->ForceModuleActive());
    EXPECT_EQ(ServiceContainer::ExistingCanvas(), nullptr);  // no UI agent yet

    ServiceContainer::CheckCanvas();
    // The second call must find the first canvas. The host then has two children, the event system
    // and one canvas; a duplicate would make three.
    ServiceContainer::CheckCanvas();
    engine::RectTransform* rect = ServiceContainer::ExistingCanvas();
    ASSERT_NE(rect, nullptr);
    ASSERT_EQ(root->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(rect->Parent(), root->GetTransform());
    EXPECT_EQ(rect->GetGameObject()->Name(), "ServiceCanvas");
    auto* canvas = rect->GetGameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->SortingOrder(), 32766);
    EXPECT_TRUE(canvas->IsRootCanvas());

    engine::SceneManager::LoadScene("B");
    Frames(1);
    EXPECT_EQ(ServiceContainer::ExistingCanvas(), rect);
}

// The flag asks for the first place among the canvas children, otherwise the copy goes last. A
// gives [A], B with true gives [B, A], and C gives [B, A, C].
TEST_F(ServiceContainerTest, InstantiateUIPlacesFirstOrOnTopAndKeepsTheTemplatesAnchoredPosition) {
    engine::RegisterEngineTypes();  // copies keep their rect
    // Templates whose world pose differs from their anchored position.
    engine::GameObject* holder = engine::GameObject::CreateWith<engine::RectTransform>("Holder");
    // Moves the parent away from the origin, so that a copy which kept its world position would
    // end up with another anchored position and fail the comparison.
    holder->GetTransform()->SetPosition({300, 200, 0});
    auto make = [&](const char* name, engine::Vector2 at) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        go->GetTransform()->SetParent(holder->GetTransform(), false);
        static_cast<engine::RectTransform*>(go->GetTransform())->SetAnchoredPosition(at);
        return go;
    };
    engine::GameObject* a = ServiceContainer::InstantiateUI(make("A", {10, 20}), false);
    engine::GameObject* b = ServiceContainer::InstantiateUI(make("B", {-5, 7}), true);
    engine::GameObject* c = ServiceContainer::InstantiateUI(make("C", {0, -40}), false);

    engine::RectTransform* canvas = ServiceContainer::ExistingCanvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->ChildCount(), 3);
    EXPECT_EQ(canvas->GetChild(0)->GetGameObject(), b);
    EXPECT_EQ(canvas->GetChild(1)->GetGameObject(), a);
    EXPECT_EQ(canvas->GetChild(2)->GetGameObject(), c);
    auto anchored = [](engine::GameObject* go) {
        auto* rect = dynamic_cast<engine::RectTransform*>(go->GetTransform());
        // If the copy has no RectTransform, a far-off position is returned, so the comparison
        // fails instead of the test crashing on a null pointer.
        return rect ? rect->AnchoredPosition() : engine::Vector2(1e6f, 1e6f);
    };
    EXPECT_EQ(anchored(a), engine::Vector2(10, 20));
    EXPECT_EQ(anchored(b), engine::Vector2(-5, 7));
}

TEST_F(ServiceContainerTest, OneAgentPerTypeAndASecondComponentRemovesItself) {
    ProbeAgent::CheckAgent();
    // The second call finds the registered agent and adds no component, hence the count of one
    // below.
    ProbeAgent::CheckAgent();
    engine::GameObject* root = ServiceContainer::GetGameObject();
    EXPECT_EQ(root->GetComponents<ProbeAgent>().size(), 1u);
    ProbeAgent* registered = ProbeAgent::Agent();

    // A scene object carrying its own component of the type.
    engine::GameObject* scene_object = engine::GameObject::Create("Placed");
    // This component arrives when the type already has an agent. It has to give way without taking
    // over the registration.
    scene_object->AddComponent<ProbeAgent>();
    Frames(1);

    EXPECT_EQ(scene_object->GetComponent<ProbeAgent>(), nullptr);
    EXPECT_EQ(ProbeAgent::Agent(), registered);
    // Ref tests whether the object is still alive, which a raw pointer cannot tell. The surplus
    // component goes, and the scene object carrying it stays.
    EXPECT_TRUE(engine::Ref<engine::GameObject>(scene_object));
}

TEST_F(ServiceContainerTest, DestroyingTheContainerIsRefused) {
    engine::GameObject* root = ServiceContainer::GetGameObject();

    // Goes through the agent's own Destroy, which recognises the host and logs an error. The frame
    // after it would carry out the destruction if one had been requested.
    ProbeAgent::Destroy(root);
    Frames(1);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "It is impossible to destroy a service container!"));
    EXPECT_EQ(ServiceContainer::Existing(), root);
}

TEST_F(ServiceContainerTest, AgentDestroyDestroysOtherObjects) {
    ProbeAgent::CheckAgent();
    // Given the agent, Destroy removes that component and leaves the host it sits on.
    ProbeAgent::Destroy(ProbeAgent::Agent());
    Frames(1);
    EXPECT_FALSE(ProbeAgent::HasAgent());
    EXPECT_NE(ServiceContainer::Existing(), nullptr);
}

TEST_F(ServiceContainerTest, AHostDestroyedFromOutsideIsRebuiltByTheNextCall) {
    ProbeAgent::CheckAgent();
    engine::GameObject* old_root = ServiceContainer::GetGameObject();
    // The engine's Destroy knows nothing of the agent's refusal, so the host really goes, but not
    // before the end of the frame.
    engine::Object::Destroy(old_root);

    // Still this frame: the dying host and agent no longer count.
    ProbeAgent::CheckAgent();
    ProbeAgent* fresh = ProbeAgent::Agent();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetGameObject(), old_root);
    Frames(1);

    // Checked again after the old host is gone: the late destruction of the old agent must not
    // clear the registration of the new one.
    EXPECT_EQ(ProbeAgent::Agent(), fresh);
    EXPECT_EQ(ServiceContainer::Existing(), fresh->GetGameObject());
}

struct TemplateCase {
    const char* name;
    const char* file;  // null: no template at the path
    bool built;
};

class AgentTemplateTest : public FrameworkTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(AgentTemplateTest, TemplateWithoutAgentCountsAsMissing) {
    const TemplateCase& c = GetParam();
    // The template names its component by text, so the type has to be registered under that name
    // before the template is loaded.
    engine::TypeRegistry::Register<ProbeAgent>("ProbeAgent");
    auto assets = UseOwnAssets();
    if (c.file) testing::WriteFile(assets / "Probe.prefab.json", c.file);

    bool built = ProbeAgent::CheckAgent("Probe");

    EXPECT_EQ(built, c.built);
    EXPECT_EQ(ProbeAgent::HasAgent(), c.built);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, "QLM.ProbeAgent: Prefab not found to path Probe"), !c.built);
    // Lets the destruction of a rejected copy take effect, so that the count below sees what
    // really remains.
    Frames(1);
    engine::GameObject* root = ServiceContainer::Existing();
    int copies = 0;
    // Without a host there is nothing to search, and an empty list stands in for its children. The
    // name is tested as a prefix, so a copy with something appended to its name counts as well.
    for (engine::Transform* t : root ? root->GetTransform()->Children() : std::vector<engine::Transform*>{})
        copies += t->GetGameObject()->Name().rfind("Probe", 0) == 0 ? 1 : 0;
    EXPECT_EQ(copies, c.built ? 1 : 0);
    if (c.built) {
        EXPECT_TRUE(ProbeAgent::CheckAgent("Probe"));  // registered: no second copy, no load
    }
}

// A template is accepted when loading it leaves a registered agent. The inactive case does contain
// the component, but no agent is registered from it, so it is reported as missing in the same way
// as an absent file.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgentTemplateTest,
    ::testing::Values(TemplateCase{"Missing", nullptr, false},
                      TemplateCase{"WithoutComponent", R"({"objects": [{"name": "Probe"}]})", false},
                      TemplateCase{"AgentOnInactivePart",
                                   R"({"objects": [{"name": "Probe", "active": false, "components": [{"type": "ProbeAgent"}]}]})",
                                   false},
                      TemplateCase{"WithAgent", R"({"objects": [{"name": "Probe", "components": [{"type": "ProbeAgent"}]}]})",
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

struct UITemplateCase {
    const char* name;
    const char* file;
    bool place_first;
    bool built;
};

class UIAgentTemplateTest : public FrameworkTest, public ::testing::WithParamInterface<UITemplateCase> {};

TEST_P(UIAgentTemplateTest, TheAgentGoesOnTheCanvasFirstOrLast) {
    const UITemplateCase& c = GetParam();
    engine::RegisterEngineTypes();
    engine::TypeRegistry::Register<ProbeUIAgent>("ProbeUIAgent");
    auto assets = UseOwnAssets();
    testing::WriteFile(assets / "Panel.prefab.json", c.file);
    // The canvas is built ahead of the agent so that another object can be put on it. With that
    // neighbour present, first and last are different places: index 0 or index 1.
    ServiceContainer::CheckCanvas();
    engine::RectTransform* canvas = ServiceContainer::ExistingCanvas();
    engine::GameObject::CreateWith<engine::RectTransform>("Other")->GetTransform()->SetParent(canvas, false);

    EXPECT_EQ(ProbeUIAgent::CheckUIAgent("Panel", c.place_first), c.built);

    EXPECT_EQ(log.Contains(engine::LogType::Warning, "QLM.ProbeUIAgent: Prefab not found to path Panel"), !c.built);
    Frames(1);
    // The rejected copy must be gone from the canvas, leaving just the neighbour. The checks after
    // this need an agent, so the case ends here.
    if (!c.built) {
        EXPECT_EQ(canvas->ChildCount(), 1);
        return;
    }
    ASSERT_EQ(canvas->ChildCount(), 2);
    const int at = c.place_first ? 0 : 1;
    EXPECT_EQ(canvas->GetChild(at)->GetGameObject(), ProbeUIAgent::Agent()->GetGameObject());
    auto* rect = dynamic_cast<engine::RectTransform*>(canvas->GetChild(at));
    ASSERT_NE(rect, nullptr);
    // The position written in the template survives the copying and the move onto the canvas.
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(4, 8));
}

// Shared by the two successful cases, which differ only in the place asked for.
constexpr const char* kUIPanel =
    R"({"objects": [{"name": "Panel", "transform": {"type": "RectTransform", "anchoredPosition": [4, 8]},
        "components": [{"type": "ProbeUIAgent"}]}]})";

INSTANTIATE_TEST_SUITE_P(
    Cases, UIAgentTemplateTest,
    ::testing::Values(UITemplateCase{"First", kUIPanel, true, true}, UITemplateCase{"Last", kUIPanel, false, true},
                      UITemplateCase{"WithoutComponent",
                                     R"({"objects": [{"name": "Panel", "transform": {"type": "RectTransform"}}]})", true,
                                     false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QLM
