/*
 * Checks how scene offers are asked before a switch and how they can redirect, delay or merely
 * observe it. ScriptedOffer gives fixed answers and records its turn, which exposes the order of
 * the walk; ShopOffer inherits the real redirect logic and supplies only its scenes and priority.
 * Some tests register offers and go through the loader, while others call TryShow directly to test
 * one condition at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "framework/scenes/scene_offer_base.h"
#include "framework/scenes/scenes_fixture.h"
#include "framework/scenes/sleepless_scene_offer.h"

namespace QLM {
namespace {

using testing::ScenesTest;

class SceneOffersTest : public ScenesTest {};

class SceneOffersOnMapTest : public ScenesTest {
protected:
    void SetUp() override {
        start_scene_ = "Map";
        ScenesTest::SetUp();
    }
};

// Records its turn and answers as it is told.
class ScriptedOffer : public ISceneOffer {
public:
    // The list is held by reference and shared by the offers of a test, so it shows their order
    // across objects and has to outlive them.
    ScriptedOffer(int priority, OfferReply reply, std::vector<int>& turns) : priority_(priority), reply(reply), turns(turns) {}
    bool IsEmpty() override { return false; }
    bool IsValid() override { return valid; }
    int priority() const override { return priority_; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        // Recorded before the throw, so a failing offer still shows that it had its turn.
        turns.push_back(priority_);
        if (throws) throw std::runtime_error("offer failed");
        return reply;
    }
    std::optional<std::set<std::string>> ScenesList() override { return std::nullopt; }
    std::string OfferScene() override { return {}; }

    int priority_;
    OfferReply reply;
    std::vector<int>& turns;
    bool valid = true;
    bool throws = false;
};

// A redirecting offer with its own scene "NewShop", shown when leaving "Map".
class ShopOffer : public SceneOfferBase {
public:
    int priority() const override { return 50; }
    std::string OfferScene() override { return "NewShop"; }
    // The redirect applies only when the scene being left is in this set.
    std::optional<std::set<std::string>> ScenesList() override { return std::set<std::string>{"Map"}; }
};

TEST_F(SceneOffersTest, TheWalkGoesByPriorityAndTheFirstAnswerWins) {
    std::vector<int> turns;
    auto low = std::make_shared<ScriptedOffer>(1, OfferReply::ShowWithAds, turns);
    // Its priority of 90 would put it first, so its absence from the turns shows that an offer
    // that is not valid is never asked.
    auto invalid = std::make_shared<ScriptedOffer>(90, OfferReply::ShownNoAds, turns);
    auto throwing = std::make_shared<ScriptedOffer>(70, OfferReply::ShownNoAds, turns);
    auto winner = std::make_shared<ScriptedOffer>(30, OfferReply::ShowWithAds, turns);
    auto skipped = std::make_shared<ScriptedOffer>(50, OfferReply::Skipped, turns);
    invalid->valid = false;
    throwing->throws = true;
    // Added out of order on purpose, so the order of the turns comes from the priorities and not
    // from registration.
    for (auto& offer : {low, invalid, throwing, winner, skipped}) SceneLoaderBase::AddOffer(offer);

    // 70 throws and is passed over, 50 skips, and 30 answers and ends the walk, so the offer with
    // priority 1 is not reached.
    EXPECT_EQ(SceneLoaderBase::CheckAllOffers("Map", "NewShop"), OfferReply::ShowWithAds);
    // The marked sleepless offer (80) also ran first, but records nothing.
    EXPECT_EQ(turns, (std::vector<int>{70, 50, 30}));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "SceneLoader ► offer runtime_error - offer failed"));
    EXPECT_EQ(SceneLoaderBase::FindOffer<ScriptedOffer>(), low);  // lowest priority first
    const auto& offers = SceneLoaderBase::Offers();
    // The walk also removes the offer that is not valid from the list, while the one that only
    // threw needs no such check here.
    EXPECT_EQ(std::count(offers.begin(), offers.end(), invalid), 0);
    EXPECT_NE(SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>(), nullptr);

    SceneLoaderBase::RemoveOffers<ScriptedOffer>();
    EXPECT_EQ(SceneLoaderBase::FindOffer<ScriptedOffer>(), nullptr);
}

TEST_F(SceneOffersOnMapTest, ARedirectSetsTheSuspendedAndPreviousScenes) {
    auto offer = std::make_shared<ShopOffer>();
    SceneLoaderBase::AddOffer(offer);
    // Leaving Map triggers the offer: NewShop loads in place of the target, which is kept as the
    // suspended scene for later.
    SceneLoaderBase::SwitchToScene("PotionLaboratory", 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "NewShop");
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "PotionLaboratory");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Map");

    // Separates the two switches, so the closeness check at the end can tell a show time set
    // during the second switch from one left by the first.
    Seconds(1);
    // Going on to the suspended scene uses it up, so its name is empty afterwards.
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName(), 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "PotionLaboratory");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Map");  // the offer's own scene is not remembered
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "");
    EXPECT_NEAR(offer->last_show_time, engine::Time::GetTime(), 0.5f);
}

TEST_F(SceneOffersTest, ARedirectWaitsForItsIntervalAndTheNetwork) {
    ShopOffer offer;
    // A show time of now means that no part of the interval has passed.
    offer.last_show_time = engine::Time::GetTime();
    EXPECT_EQ(offer.TryShow("Map", "Leprikon"), OfferReply::Skipped);  // the interval runs

    // One second past the interval, so the interval no longer blocks and the missing network is
    // the only reason to skip.
    offer.last_show_time = engine::Time::GetTime() - SceneOfferBase::default_interval - 1;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(offer.TryShow("Map", "Leprikon"), OfferReply::Skipped);

    // Interval and network now both allow a show, which leaves the target as the reason for the
    // next two skips.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(offer.TryShow("Map", "Map"), OfferReply::Skipped);  // not on the same scene
    // The target is the offer's own scene, so a redirect would lead to where the switch is already
    // going.
    EXPECT_EQ(offer.TryShow("Map", "NewShop"), OfferReply::Skipped);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "You can't call transition to NewShop!"));
    EXPECT_FALSE(offer.IsEmpty());
}

TEST_F(SceneOffersTest, TheSleeplessOfferKeepsTheShopAwake) {
    struct Case {
        const char* from;
        const char* to;
        int before;
        int after;
    };
    const int never = engine::SleepTimeout::NeverSleep;
    // Entering the shop turns sleep off and leaving it gives 60. A switch that does not involve
    // the shop keeps the timeout, shown from both starting values.
    for (const Case& c : {Case{"Map", "NewShop", 60, never}, Case{"NewShop", "Map", never, 60},
                          Case{"Map", "Map", never, never}, Case{"Map", "Map", 60, 60}}) {
        engine::Screen::SetSleepTimeout(c.before);
        SleeplessSceneOffer offer;
        // The offer works by side effect alone: it answers Skipped even when it changes the
        // timeout, so the walk goes on to the offers after it.
        EXPECT_EQ(offer.TryShow(c.from, c.to), OfferReply::Skipped);
        EXPECT_EQ(engine::Screen::SleepTimeout(), c.after) << c.from << " -> " << c.to;
    }
}

}  // namespace
}  // namespace QLM
