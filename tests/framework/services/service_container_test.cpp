#include "framework/services/service_container.h"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "framework/framework_fixture.h"
#include "framework/services/agent_object.h"
#include "framework/services/coroutine_handler.h"

namespace QLM {

class ProbeAgent : public AgentObject<ProbeAgent> {};

namespace {

using testing::FrameworkTest;

class ServiceContainerTest : public FrameworkTest {};

TEST_F(ServiceContainerTest, FirstServiceCallBuildsTheHostThatSurvivesSceneLoads) {
    EXPECT_EQ(ServiceContainer::Existing(), nullptr);

    CoroutineHandler::Start(engine::Seconds(10), nullptr, false, false);

    engine::GameObject* root = ServiceContainer::Existing();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "ServiceContainer");
    EXPECT_EQ(root->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    ASSERT_EQ(root->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(root->GetTransform()->GetChild(0)->GetGameObject()->Name(), "EventSystem");
    EXPECT_NE(root->GetComponent<CoroutineHandler>(), nullptr);

    engine::SceneManager::LoadScene("B");
    Step();
    EXPECT_EQ(ServiceContainer::Existing(), root);
}

TEST_F(ServiceContainerTest, OneAgentPerTypeAndASecondComponentRemovesItself) {
    ProbeAgent::CheckAgent();
    ProbeAgent::CheckAgent();
    engine::GameObject* root = ServiceContainer::GetGameObject();
    EXPECT_EQ(root->GetComponents<ProbeAgent>().size(), 1u);
    ProbeAgent* registered = ProbeAgent::Agent();

    // A scene object carrying its own component of the type.
    engine::GameObject* scene_object = engine::GameObject::Create("Placed");
    scene_object->AddComponent<ProbeAgent>();
    Step();

    EXPECT_EQ(scene_object->GetComponent<ProbeAgent>(), nullptr);
    EXPECT_EQ(ProbeAgent::Agent(), registered);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(scene_object));
}

TEST_F(ServiceContainerTest, DestroyingTheContainerIsRefused) {
    engine::GameObject* root = ServiceContainer::GetGameObject();

    ProbeAgent::Destroy(root);
    Step();

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "It is impossible to destroy a service container!"));
    EXPECT_EQ(ServiceContainer::Existing(), root);
}

TEST_F(ServiceContainerTest, AgentDestroyDestroysOtherObjects) {
    ProbeAgent::CheckAgent();
    ProbeAgent::Destroy(ProbeAgent::Agent());
    Step();
    EXPECT_FALSE(ProbeAgent::HasAgent());
    EXPECT_NE(ServiceContainer::Existing(), nullptr);
}

TEST_F(ServiceContainerTest, AHostDestroyedFromOutsideIsRebuiltByTheNextCall) {
    ProbeAgent::CheckAgent();
    engine::GameObject* old_root = ServiceContainer::GetGameObject();
    engine::Object::Destroy(old_root);

    // Still this frame: the dying host and agent no longer count.
    ProbeAgent::CheckAgent();
    ProbeAgent* fresh = ProbeAgent::Agent();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetGameObject(), old_root);
    Step();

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
    engine::TypeRegistry::Register<ProbeAgent>("ProbeAgent");
    auto assets = UseOwnAssets();
    if (c.file) testing::WriteFile(assets / "Probe.prefab.json", c.file);

    bool built = ProbeAgent::CheckAgent("Probe");

    EXPECT_EQ(built, c.built);
    EXPECT_EQ(ProbeAgent::HasAgent(), c.built);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, "QLM.ProbeAgent: Prefab not found to path Probe"), !c.built);
    Step();
    engine::GameObject* root = ServiceContainer::Existing();
    int copies = 0;
    for (engine::Transform* t : root ? root->GetTransform()->Children() : std::vector<engine::Transform*>{})
        copies += t->GetGameObject()->Name().rfind("Probe", 0) == 0 ? 1 : 0;
    EXPECT_EQ(copies, c.built ? 1 : 0);
    if (c.built) {
        EXPECT_TRUE(ProbeAgent::CheckAgent("Probe"));  // registered: no second copy, no load
    }
}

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

}  // namespace
}  // namespace QLM
