/*
 * Runs the shared progress bar in an empty scene as a points meter, a candy count and a countdown.
 * The fixture subscribes to the bar's full and empty events and counts them in two fields, which
 * the tests compare once time has passed. Each test activates the bar first, then feeds it.
 */
#include "game/minigames/common/progress_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "minigames_fixture.h"

namespace game {
namespace {

class ProgressBarTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenEmptyScene();
        bar = ProgressBar::Instance();
        ASSERT_NE(bar, nullptr);
        bar->OnMaxPointsReached.Add(engine::Action<>::Bound(bar, [this] { ++full; }));
        bar->OnMinValueReached.Add(engine::Action<>::Bound(bar, [this] { ++empty; }));
    }
    ProgressBar* bar = nullptr;
    int full = 0;
    int empty = 0;
};

TEST_F(ProgressBarTest, TenPointsFillTheBarASecondEachAndTheEleventhIsDropped) {
    EXPECT_EQ(bar->GetGameObject()->Name(), "ProgressBar");
    bar->ActivateProgressBar({0, -60, 0}, 10, 0);
    for (int point = 1; point <= 10; ++point) {
        SCOPED_TRACE(point);
        bar->AddPoints(1);
        // Together the two waits last 1.05 s, just over the second a point takes, so one fill ends
        // before the next begins: point 3 reads about 25 here and 30 after.
        Seconds(0.5f);
        EXPECT_NEAR(bar->Value(), point * 10 - 5, 0.3f);  // half-way through its second
        Seconds(0.55f);
        EXPECT_NEAR(bar->Value(), point * 10, 0.01f);
        EXPECT_EQ(full, point == 10 ? 1 : 0);
    }
    bar->AddPoints(1);
    Seconds(1);
    EXPECT_EQ(bar->TotalPoints(), 10);
    EXPECT_FLOAT_EQ(bar->Value(), 100);
    EXPECT_EQ(full, 1);
}

TEST_F(ProgressBarTest, CandiesAreTheTensOfThePoints) {
    bar->ActivateProgressBar({0, -60, 0}, 30, 0);
    bar->AddPoints(25);
    EXPECT_EQ(bar->GetCandies(), 2);
}

TEST_F(ProgressBarTest, TheCountdownReportsItsEndUnlessStopped) {
    bar->ActivateProgressBar({0, -60, 0}, 10, 100);
    bar->UseProgressBarLikeTimer(2, 0);
    Seconds(2.1f);
    EXPECT_EQ(empty, 1);
    EXPECT_FLOAT_EQ(bar->Value(), 0);

    bar->ActivateProgressBar({0, -60, 0}, 10, 100);
    bar->UseProgressBarLikeTimer(2, 0);
    Seconds(1);
    bar->StopProgressBarTimer();
    Seconds(2);
    // Still the 1 from the first countdown; the stopped one holds the half it reached after 1 of 2
    // seconds.
    EXPECT_EQ(empty, 1);
    EXPECT_NEAR(bar->Value(), 50, 1);

    bar->UseProgressBarLikeTimer(2, 0);
    // Hiding the bar also drops the running countdown, so no end is reported.
    bar->DeactivateProgressBar();
    Seconds(3);
    EXPECT_EQ(empty, 1);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->Value(), 0);
}

}  // namespace
}  // namespace game
