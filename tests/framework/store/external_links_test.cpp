// External-link views among the ordered views, and the open-address button.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/framework_fixture.h"
#include "framework/services/ordered_views_manager.h"
#include "framework/settings/framework_config.h"
#include "framework/store/external_link_component.h"
#include "framework/store/external_links_manager.h"
#include "framework/store/open_url.h"

namespace QLM::testing {
namespace {

// The captured counts make show and hide order testable: a link should be told once for each
// change of cover, so the tests compare exact numbers and not just the final state.
class ExternalLinksTest : public FrameworkTest {
protected:
    void TearDown() override {
        // Application state is static, so opened addresses would otherwise carry over into the
        // next test, and one test here compares the whole list.
        engine::Application::Reset();
        FrameworkTest::TearDown();
    }
    // A link component that counts its shows and hides.
    ExternalLinkComponent* Link(bool is_static) {
        auto* go = engine::GameObject::Create(is_static ? "Static" : "Dynamic");
        // The object is inactive before the component is added, so is_static and both listeners
        // are in place when a test first enables it. On an active object the first show could come
        // before anyone listens.
        go->SetActive(false);
        auto* link = go->AddComponent<ExternalLinkComponent>();
        link->is_static = is_static;
        link->OnExternalLinkShow.AddListener([this, link] { shown[link] += 1; });
        link->OnExternalLinkHide.AddListener([this, link] { hidden[link] += 1; });
        return link;
    }
    // Reading with operator[] adds a missing link with count 0, so a link that has not been told
    // anything compares as zero.
    std::map<ExternalLinkComponent*, int> shown, hidden;
};

TEST_F(ExternalLinksTest, AStaticLinkSitsAtTheBottomAndHidesUnderAHigherView) {
    ExternalLinkComponent* banner_like = Link(true);
    banner_like->GetGameObject()->SetActive(true);
    ASSERT_NE(OrderedViewsManager::Top(), nullptr);
    EXPECT_EQ(OrderedViewsManager::Top()->order, ExternalLinksManager::kStaticOrder);
    EXPECT_EQ(shown[banner_like], 1) << "alone, it shows";

    ExternalLinkComponent* book = Link(false);
    book->GetGameObject()->SetActive(true);
    EXPECT_EQ(hidden[banner_like], 1) << "a higher view covers it";
    EXPECT_EQ(shown[book], 1);

    book->GetGameObject()->SetActive(false);
    // The second show comes from the removal of the covering link; the static link's own object
    // stayed active throughout, and its count goes from 1 to 2.
    EXPECT_EQ(shown[banner_like], 2) << "disabled, the covering link is removed";
    EXPECT_EQ(OrderedViewsManager::Nodes().size(), 1u);
}

TEST_F(ExternalLinksTest, AnAbsentViewIsAnError) {
    // A null link must be reported and must leave the ordered list as it was, so both messages and
    // the empty list are checked together.
    ExternalLinksManager::AddLink(nullptr);
    ExternalLinksManager::DeleteLink(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ExternalLink Views: You trying add is NULL"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ExternalLink Views: You trying delete is NULL"));
    EXPECT_TRUE(OrderedViewsManager::Nodes().empty());
}

TEST_F(ExternalLinksTest, OpenURLOpensItsAddressOrTheConfiguredDefault) {
    FrameworkConfigData config;
    config.open_url_default = "https://maker.test/";
    FrameworkConfig::Set(config);
    auto* button = engine::GameObject::Create("Site")->AddComponent<OpenURL>();
    engine::PointerEventData click;

    // URL is still unset at this click, so the configured default opens. The next click has an
    // address of its own, which takes precedence.
    button->Click(click);
    button->URL = "https://potionshop.test/help";
    button->Click(click);
    EXPECT_EQ(engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://maker.test/", "https://potionshop.test/help"}));

    // With neither a configured default nor an address on the button, the click must only warn:
    // the count stays at the 2 addresses opened above.
    FrameworkConfig::Set({});
    button->URL.clear();
    button->Click(click);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Application.OpenURL: empty address"));
}

}  // namespace
}  // namespace QLM::testing
