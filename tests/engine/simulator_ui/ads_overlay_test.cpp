/*
 * Drives the ads SDK through its manager and checks the scene objects the overlay shows in answer.
 * The fixture installs the overlay, configures load times of zero, initializes the manager and
 * steps one frame, and only then does a test show an ad. The tests look objects up by path under
 * AdsSimulator and read their rects, text and active state.
 */
#include "engine/simulator_ui/ads_overlay.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/mediation_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class AdsOverlayTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdsOverlay::Install();
        AdsSdk::Configure(R"({"interstitial_interval": 0, "ads": {"Banner": {"load_seconds": 0}, "Interstitial": {"load_seconds": 0}}})");
        AdsSdk::SetPlayerClosesAds(true);
        manager = AdsSdk::GetManagerBuilder().Initialize();
        AdsSdk::Step(kFrame);
    }
    static GameObject* Find(const std::string& path) { return GameObject::Find(path); }

    std::shared_ptr<MediationManager> manager;
};

TEST_F(AdsOverlayTest, AFullscreenAdCoversTheScreenUntilItsCloseIsPressed) {
    manager->ShowAd(AdKind::Interstitial);
    GameObject* full = Find("AdsSimulator/Fullscreen");
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->ActiveInHierarchy());
    auto* rect = static_cast<RectTransform*>(full->GetTransform());
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    EXPECT_NE(full->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Text>()->GetText().find("Interstitial ad"),
              std::string::npos);

    Find("AdsSimulator/Fullscreen/Close")->GetComponent<Button>()->Press();
    // The pointer found before the press is still used here: closing deactivates the object and
    // does not destroy it.
    EXPECT_FALSE(full->ActiveInHierarchy());
    EXPECT_EQ(AdsSdk::FullscreenKind(), AdKind::None);
}

TEST_F(AdsOverlayTest, TheBannerStripSitsAtTheSdksPositionAndSize) {
    manager->SetBannerPosition(BannerPosition::TopRight);
    manager->ShowAd(AdKind::Banner);
    GameObject* strip = Find("AdsSimulator/Banner");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->ActiveInHierarchy());
    auto* rect = static_cast<RectTransform*>(strip->GetTransform());
    // Anchor and pivot share the corner (1, 1), so the 320 by 50 strip extends inward from the top
    // right.
    EXPECT_EQ(rect->AnchorMin(), Vector2(1, 1));
    EXPECT_EQ(rect->Pivot(), Vector2(1, 1));
    EXPECT_EQ(rect->SizeDelta(), Vector2(320, 50));

    manager->SetBannerPosition(BannerPosition::BottomLeft);
    // Moving a banner that is already up takes effect at once, with no new ShowAd or step.
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    manager->HideBanner();
    EXPECT_FALSE(strip->ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
