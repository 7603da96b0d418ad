/*
 * Checks when and where the small banner is on screen, from the SDK's point of view rather than
 * from the lifecycle's own flags. The lifecycle decides anew at scene switches, where a one-time
 * override may replace the scene's usual setting, and in between it yields to other ordered views
 * and fullscreen ads. Its SetUp makes the lifecycle before the manager, and the tests then move
 * between scenes through the real loader. The last tests cover the collider that a camera places
 * over the banner.
 */
#include "services/ads/small_banner_lifecycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/services/ordered_views_manager.h"
#include "services/ads/banner_pannel_collider.h"

namespace QLM {
namespace {

class BannerLifecycleTest : public testing::AdsTest {
protected:
    void SetUp() override {
        // The start scene and the configuration have to be set before the base SetUp, which
        // already hands the configuration to the SDK.
        start_scene_ = "InitScene";
        // No interstitial holds a switch.
        config_ = R"({"manager_ids": ["main"], "ads": {"Banner": {"load_seconds": 0}, "Interstitial": {"ready": false},
                                                             "Rewarded": {"load_seconds": 0}}})";
        AdsTest::SetUp();
        // The lifecycle exists before the manager does, so it is in place when the first banner is
        // loaded.
        SmallBannerLifecycle::StaticAwake();
        MakeManager();
    }
    // Goes through the whole fade, since the banner follows the scene switch. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void GoTo(const std::string& scene) {
        SceneLoaderBase::SwitchToScene(scene, 0.1f);
        ASSERT_TRUE(RunUntilIdle());
        Seconds(0.2f);  // faded in
        ASSERT_EQ(Active(), scene);
    }
    // The SDK's banner as the player sees it: its position, or none while hidden.
    static std::optional<BannerPosition> Banner() {
        if (!Sdk()->IsBannerVisible()) return std::nullopt;
        return Sdk()->bannerPosition();
    }

    // Only takes up a place in the order; what it is told does not matter here.
    struct View : IOrderedView {
        void OnVisibilityChanged(bool) override {}
    };
};

// MainMenu comes first and last, which shows that the position follows from the scene and not from
// the scenes before it.
TEST_F(BannerLifecycleTest, EachSceneShowsTheBannerWhereTheGameWantsIt) {
    EXPECT_EQ(Banner(), std::nullopt) << "never on InitScene";
    const struct {
        const char* scene;
        std::optional<BannerPosition> banner;
    } cases[] = {
        {"MainMenu", BannerPosition::BottomRight}, {"Map", std::nullopt},     {"NewShop", BannerPosition::BottomCenter},
        {"PotionLaboratory", std::nullopt},       {"MainMenu", BannerPosition::BottomRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        GoTo(c.scene);
        EXPECT_EQ(Banner(), c.banner);
    }
}

// Map and PotionLaboratory normally show no banner, so the one on Map comes from the override and
// its absence afterwards shows that the override is spent.
TEST_F(BannerLifecycleTest, AnOverrideHoldsForTheNextSceneOnly) {
    SceneLoader::OverrideBannerSettings(true, BannerPosition::TopCenter);
    GoTo("Map");
    EXPECT_EQ(Banner(), BannerPosition::TopCenter);
    GoTo("PotionLaboratory");
    EXPECT_EQ(Banner(), std::nullopt);

    GoTo("NewShop");
    // The opposite direction: the override suppresses the banner on a scene that normally has it,
    // even when that scene is loaded again.
    SceneLoader::OverrideBannerSettings(false, BannerPosition::Undefined);
    GoTo("NewShop");
    EXPECT_EQ(Banner(), std::nullopt);
    // Back at zero, so no suppression is left over for a later scene.
    EXPECT_EQ(AdsManager::smallBannerLifecycle()->allow_next_show, 0);
}

TEST_F(BannerLifecycleTest, OtherViewsAndFullscreenAdsHideItUntilTheyLeave) {
    GoTo("NewShop");
    ASSERT_TRUE(Banner());
    View panel;
    OrderedViewsManager::AddView(&panel, 0);
    // Visibility changes within the call; no frame has to pass.
    EXPECT_EQ(Banner(), std::nullopt);
    OrderedViewsManager::RemoveView(&panel);
    EXPECT_EQ(Banner(), BannerPosition::BottomCenter);

    ASSERT_TRUE(AdsManager::Show(AdKind::Rewarded));
    EXPECT_EQ(Banner(), std::nullopt);
    CloseAd();
    // After the ad the banner returns to the position it had, without a new request.
    EXPECT_EQ(Banner(), BannerPosition::BottomCenter);
    EXPECT_TRUE(AdsManager::GetBannerVisible());
}

// Separates the wish from the result: the show request is remembered, but with the type disabled
// nothing reaches the screen.
TEST_F(BannerLifecycleTest, WithoutTheSmallTypeItIsOnlyWanted) {
    GoTo("NewShop");
    AdsManager::DisableAdTypes(AdTypeFlags::Small);
    AdsManager::HideSmallBanner();
    AdsManager::ShowSmallBanner(BannerPosition::TopLeft);
    BaseBannerLifecycle* lifecycle = AdsManager::smallBannerLifecycle();
    EXPECT_TRUE(lifecycle->ShouldVisible());
    EXPECT_FALSE(lifecycle->IsVisible());
    EXPECT_EQ(Banner(), std::nullopt);
}

TEST_F(BannerLifecycleTest, ASceneWithAnSdkBannerObjectIsLeftToIt) {
    GoTo("NewShop");
    engine::GameObject::Create("SdkBanner")->AddComponent<engine::BannerAdObject>();
    // The start of a fade and a refresh are both moments when the lifecycle would handle the
    // banner; with the SDK object present the banner stays as it was.
    ServiceFade::CallEventBeganToGetDark();
    AdsManager::RefreshSmallBannerForCurrentScene();
    EXPECT_EQ(Banner(), BannerPosition::BottomCenter);
}

TEST_F(BannerLifecycleTest, ReplacingTheLifecycleUnlinksTheOldOne) {
    GoTo("NewShop");
    // A weak reference does not keep the old lifecycle alive, so its expiry proves that neither
    // the fade nor the view list still holds it.
    std::weak_ptr<BaseBannerLifecycle> old = AdsManager::smallBannerLifecycle()->shared_from_this();
    SmallBannerLifecycle::StaticAwake();
    EXPECT_TRUE(old.expired());
    // Exactly one receiver is left: a leftover registration would have the banner handled twice at
    // each switch.
    EXPECT_EQ(ServiceFade::Receivers().size(), 1u);
    for (const auto& node : OrderedViewsManager::Nodes()) EXPECT_EQ(node.value, AdsManager::smallBannerLifecycle());
    Frames(1);
    GoTo("MainMenu");
    EXPECT_EQ(Banner(), BannerPosition::BottomRight);
}

// ---- the collider over the banner ----

TEST_F(BannerLifecycleTest, TheColliderCoversTheBannerGrownByItsMargin) {
    GoTo("MainMenu");
    auto* camera_object = engine::GameObject::Create("Main Camera");
    // The tag is what makes it the main camera for the collider to find.
    camera_object->SetTag(engine::Camera::kMainCameraTag);
    camera_object->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = camera_object->AddComponent<engine::Camera>();
    // The size is half the view's height, so the screen is 10 units high.
    camera->SetOrthographicSize(5);
    auto* holder = engine::GameObject::Create("BannerPannelCollider");
    auto* pannel = holder->AddComponent<BannerPannelCollider>();
    Frames(1);

    // 320 × 50 pixels at the bottom right: a world unit is 72 pixels on a 720-pixel screen.
    const float unit = engine::Screen::Height() / 10.0f;
    // With 72 pixels to a unit the banner is about 4.44 wide and 0.69 high.
    const float w = 320 / unit, h = 50 / unit;
    engine::Vector3 corner = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()), 0, 0});
    auto* box = pannel->collider2d.Get();
    ASSERT_TRUE(box);
    // The margin is a tenth of the height on each side, in both directions: 4.44 + 0.14 wide and
    // 0.69 + 0.14 high.
    EXPECT_NEAR(box->Size().x, w + 0.2f * h, 1e-3);
    EXPECT_NEAR(box->Size().y, 1.2f * h, 1e-3);
    // The holder sits in the screen's corner, so the box's centre lies half a banner to the left
    // and half a banner up.
    EXPECT_NEAR(box->Offset().x, -w / 2, 1e-3);
    EXPECT_NEAR(box->Offset().y, h / 2, 1e-3);
    EXPECT_NEAR(holder->GetTransform()->Position().x, corner.x, 1e-3);
    EXPECT_NEAR(holder->GetTransform()->Position().y, corner.y, 1e-3);

    // Hidden: nothing to cover.
    AdsManager::HideSmallBanner();
    Frames(1);
    // A box left at its old size would go on covering an area where no banner is shown.
    EXPECT_EQ(box->Size(), engine::Vector2(0, 0));
}

// NewShop has a banner on screen, so the empty box results from the lack of a camera and not from
// a hidden banner.
TEST_F(BannerLifecycleTest, WithoutACameraTheColliderIsEmptyAtTheOrigin) {
    GoTo("NewShop");
    auto* holder = engine::GameObject::Create("BannerPannelCollider");
    // Placed away from the origin so that the move back to it can be seen; no frame passes before
    // the checks.
    holder->GetTransform()->SetPosition({3, 3, 0});
    auto* pannel = holder->AddComponent<BannerPannelCollider>();
    ASSERT_FALSE(pannel->mainCamera);
    EXPECT_EQ(pannel->collider2d->Size(), engine::Vector2(0, 0));
    EXPECT_EQ(holder->GetTransform()->Position(), engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace QLM
