// The network wait and its prompts, the offline plug and the update button.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/data/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/services/const_settings.h"
#include "framework/store/check_version_module.h"
#include "framework/store/network_reachability_handler.h"
#include "framework/store/no_internet_plug.h"
#include "framework/store/update_app_button.h"
#include "framework/ui/panels_fixture.h"
#include "framework/ui/warning_panel.h"

namespace QLM::testing {
namespace {

using engine::Application;
using engine::NetworkReachability;

class NetworkTest : public PanelsTest {
protected:
    void TearDown() override {
        // The flag is static and outlives each wait object, so a test that leaves it set would
        // make the next one ask about mobile data.
        WaitAllowInternet::isUseWiFiOnly = false;
        Application::Reset();
        PanelsTest::TearDown();
    }
    // One frame of the wait as a routine steps it: MoveNext, then the frame.
    bool Frame(WaitAllowInternet& wait) {
        // The answer is taken before the frame runs, so it tells what the wait decided on this
        // step; anything the frame itself changes is seen by the next call. True means keep
        // waiting.
        bool waiting = wait.MoveNext();
        Frames(1);
        return waiting;
    }
    static std::string Message(const WarningPanel* p) { return p->warning_text->GetText(); }
};

TEST_F(NetworkTest, OnMobileDataWithWiFiOnlyTheQuestionComesOnTheSecondFrame) {
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    NetworkReachabilityHandler::SetUseWiFiOnly(true);
    // The flag set through the handler reaches the wait that is made here, and after the answer
    // the handler reads the changed value back.
    auto wait = NetworkReachabilityHandler::WaitAllowLoading();

    // A prompt needs the same blocked state on two steps: the first only notes it, the second
    // opens the box. A connection that drops for a single frame therefore shows nothing.
    EXPECT_TRUE(Frame(*wait));
    EXPECT_FALSE(wait->dialogVisible) << "no prompt while the state is new";
    EXPECT_TRUE(Frame(*wait));
    ASSERT_TRUE(wait->dialogVisible);
    WarningPanel* box = wait->panel.Get();
    ASSERT_TRUE(box);
    EXPECT_EQ(Message(box), "Recommended to use WiFi only");
    EXPECT_EQ(box->toggle_text->GetText(), "Using WiFi only");
    EXPECT_TRUE(box->toggle->IsOn());

    // The toggle has to change before the accept button is pressed, because accepting takes over
    // the toggle's value at that moment. Here it turns WiFi-only off, and the very next step ends
    // the wait although the network is still mobile data.
    box->toggle->SetIsOn(false);
    box->accept_button->onClick.Invoke();
    EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
    EXPECT_FALSE(Frame(*wait)) << "mobile data is fine now";
}

TEST_F(NetworkTest, TheQuestionsCancelAllowsMobileDataAndRussianGetsItsTexts) {
    SetLanguage(Language::Russian);
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Setting the static flag directly is enough for a wait that was built without the handler,
    // since both read the same value.
    WaitAllowInternet::isUseWiFiOnly = true;
    WaitAllowInternet wait;
    Frame(wait);
    Frame(wait);
    ASSERT_TRUE(wait.panel);
    EXPECT_EQ(Message(wait.panel.Get()), "Рекомендуется использовать только сеть WiFi");
    EXPECT_EQ(wait.panel->toggle_text->GetText(), "Использовать WiFi сеть");
    // Cancelling clears the flag without the toggle being touched, so the next step accepts mobile
    // data.
    wait.panel->cancel_button->onClick.Invoke();
    EXPECT_FALSE(WaitAllowInternet::isUseWiFiOnly);
    EXPECT_FALSE(Frame(wait));
}

TEST_F(NetworkTest, OfflineTheWaitingBoxShowsUntilANetworkComes) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    WaitAllowInternet wait;
    Frame(wait);
    Frame(wait);
    ASSERT_TRUE(wait.panel);
    // A second reference is kept because the wait's own may be let go when the network returns.
    // The box can then still be watched until it is destroyed, when the reference turns false.
    engine::Ref<WarningPanel> box = wait.panel;
    EXPECT_EQ(Message(box.Get()), "Waiting for network connection");
    EXPECT_TRUE(box->endless_process_enabled);
    EXPECT_TRUE(Frame(wait));
    // A further step in the same state must reuse the open box; a new one would compare unequal to
    // the reference taken above.
    EXPECT_EQ(wait.panel, box) << "one prompt";

    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Frame(wait));
    EXPECT_FALSE(wait.dialogVisible);
    // The wait ends at once, but the box is given 0.6 seconds of frames to finish closing before
    // it is expected to be gone.
    Seconds(0.6f);
    EXPECT_FALSE(box) << "the prompt closed";
}

TEST_F(NetworkTest, TheCallersConditionsEndTheWaitOrKeepThePromptAway) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    bool still_wanted = true;
    // The first condition keeps the wait alive while true, and the second allows the prompt while
    // true. still_wanted is captured by reference, so changing it below takes effect on the next
    // step.
    auto quiet = NetworkReachabilityHandler::WaitAllowLoading([&] { return still_wanted; }, [] { return false; });
    // Five steps are well past the second one, on which the box appears in the tests above, so its
    // absence comes from the caller's condition and not from timing.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Frame(*quiet));
    EXPECT_FALSE(quiet->dialogVisible);
    EXPECT_FALSE(WarningPanel::IsShown());
    still_wanted = false;
    EXPECT_FALSE(Frame(*quiet));
}

// ---- the offline plug ----

struct PlugCase {
    // It becomes the suffix of the generated test name, which may hold only letters, digits and
    // underscores.
    const char* name;
    bool for_asset_bundles_only;
    bool follows;  // the plug follows the network (storage is off in the game's settings)
};

class NoInternetPlugTest : public PanelsTest, public ::testing::WithParamInterface<PlugCase> {
protected:
    void TearDown() override {
        Application::Reset();
        PanelsTest::TearDown();
    }
};

TEST_P(NoInternetPlugTest, ThePlugShowsExactlyWhileOfflineUnlessItWaitsForDownloads) {
    const PlugCase& c = GetParam();
    auto* cover = engine::GameObject::Create("Plug");
    auto* owner = engine::GameObject::Create("Owner");
    // The owner stays inactive until its fields are set, because the plug takes its first look at
    // the network when it is enabled.
    owner->SetActive(false);
    auto* plug = owner->AddComponent<NoInternetPlug>();
    plug->plug = cover;
    plug->forAssetBundlesOnly = c.for_asset_bundles_only;
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // The cover starts hidden, so finding it active after the owner is enabled proves that the
    // first look switched it on.
    cover->SetActive(false);

    owner->SetActive(true);
    EXPECT_EQ(cover->ActiveSelf(), c.follows) << "looked at when enabled";
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The plug looks once a second; 1.1 seconds guarantees one look after each change of network
    // without depending on the exact frame.
    Seconds(1.1f);
    EXPECT_FALSE(cover->ActiveSelf());
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Seconds(1.1f);
    EXPECT_EQ(cover->ActiveSelf(), c.follows) << "and every second";

    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::PointerEventData press;
    plug->OnPointerDown(press);
    // In the case that ignores the network, the same press must leave the owner unselected, so one
    // comparison covers both outcomes.
    EXPECT_EQ(events->CurrentSelectedGameObject() == owner, c.follows) << "a press while offline selects it";

    owner->SetActive(false);
    // The network returns while the plug is disabled, and the cover must keep its last state:
    // still shown for "always", still hidden for "for_downloads_only". If looking continued, the
    // first would be hidden by now.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Seconds(1.1f);
    EXPECT_EQ(cover->ActiveSelf(), c.follows) << "disabled, it stops looking";
}

INSTANTIATE_TEST_SUITE_P(Plugs, NoInternetPlugTest,
                         ::testing::Values(PlugCase{"always", false, true},
                                           PlugCase{"for_downloads_only", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the update button ----

struct ButtonCase {
    const char* name;
    engine::RuntimePlatform platform;
    bool pending;
    // The state expected right after the component is added, before any version comparison in the
    // test.
    bool visible;
};

class UpdateAppButtonTest : public PanelsTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    void TearDown() override {
        Application::Reset();
        PanelsTest::TearDown();
    }
};

TEST_P(UpdateAppButtonTest, TheButtonShowsOnAndroidWhileAnUpdateIsPending) {
    const ButtonCase& c = GetParam();
    Application::SetPlatform(c.platform);
    Application::SetVersion("1.0.4");
    // The pending version must be stored before the button is added, since the button decides on
    // its visibility at that point. 1.0.5 is newer than the running 1.0.4.
    if (c.pending) engine::Prefs::SetString(CheckVersionModule::requereUpdateVersionPref, "1.0.5");
    auto* go = engine::GameObject::Create("Update");
    auto* button = go->AddComponent<UpdateAppButton>();
    EXPECT_EQ(go->ActiveSelf(), c.visible);

    // In "android_none" the object is already hidden here, so the button has to hear of a newer
    // version even while inactive. On iOS the same news leaves it hidden.
    CheckVersionModule::CompareVersion("1.0.6");
    EXPECT_EQ(go->ActiveSelf(), c.platform == engine::RuntimePlatform::Android) << "a newer version found shows it";

    engine::PointerEventData click;
    // The handler is called directly and not through a tap, so the market address is checked even
    // in the case where the button is hidden.
    button->Click(click);
    // Stops the test before back() would be called on an empty list, which is undefined behaviour.
    ASSERT_FALSE(Application::OpenedUrls().empty());
    EXPECT_EQ(Application::OpenedUrls().back(), ConstSettings::GetApplicationMarketURL());
}

INSTANTIATE_TEST_SUITE_P(Buttons, UpdateAppButtonTest,
                         ::testing::Values(ButtonCase{"android_pending", engine::RuntimePlatform::Android, true, true},
                                           ButtonCase{"android_none", engine::RuntimePlatform::Android, false, false},
                                           ButtonCase{"ios_pending", engine::RuntimePlatform::IPhonePlayer, true,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QLM::testing
