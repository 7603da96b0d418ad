/*
 * Runs loads of known length through scene transitions and checks how the loader waits for them,
 * reports their progress and survives their failure. TimedLoadable supplies progress from game
 * time and StuckLoadable supplies a load that never ends, so the results depend on simulated
 * frames and not on real downloads. Most tests queue a loadable first, then switch scenes and run
 * frames until the loader is idle. The later tests cover the byte text, the messages and the
 * indicators fed by the same progress value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scenes/loadable_async_operation.h"
#include "framework/scenes/load_resources.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/loading_indicator.h"
#include "framework/scenes/loading_percent.h"
#include "framework/scenes/loading_progress_rect.h"
#include "framework/scenes/scenes_fixture.h"
#include "framework/services/coroutine_handler.h"
#include "framework/ui/service_message.h"

namespace QLM {
namespace {

using testing::ScenesTest;

class LoadablesTest : public ScenesTest {};

// Loads for `seconds` of game time with a linear progress; may throw halfway, and may know its size.
class TimedLoadable : public LoadableObject {
public:
    // The size ends up in content_length, where the default of 0 stands for a size that is not
    // known.
    TimedLoadable(std::string id, float seconds, bool throws = false, std::int64_t size = 0)
        : LoadableObject(std::move(id)), seconds(seconds), throws(throws) {
        content_length = size;
    }
    // The negative start marks a load whose routine has not run yet, so progress stays 0 until
    // then. Afterwards it is elapsed time over length, capped at 1: 0.25 s into a 0.5 s load gives
    // 0.5.
    float progress() const override { return started < 0 ? 0 : std::min(1.0f, (engine::Time::GetTime() - started) / seconds); }
    int failures = 0;

protected:
    std::shared_ptr<engine::Enumerator> GetInstruction() override { return std::make_shared<engine::Routine>(Load()); }
    void OnLoadFailed(const std::exception&) override { ++failures; }

private:
    engine::Routine Load() {
        started = engine::Time::GetTime();
        // The exception has to pass from the inner routine through this one before the loader can
        // see it, so the tests cover nested failure too.
        co_await Inner();  // a nested routine, where the failure happens
    }
    engine::Routine Inner() {
        while (progress() < 1) {
            // Checked once a frame, so the throw comes on the first frame at or past the halfway
            // point.
            if (throws && progress() >= 0.5f) throw std::runtime_error("broken download");
            co_await engine::NextFrame();
        }
    }
    float seconds;
    bool throws;
    float started = -1;
};

// Never done and without a routine of its own.
class StuckLoadable : public ILoadable {
public:
    std::string identifier() const override { return "stuck"; }
    bool isDone() const override { return false; }
    float progress() const override { return 0; }
    std::string GetProgressBytesString() override { return {}; }
    std::shared_ptr<engine::Enumerator> GetEnumerator() override {
        // Counts how often the loader asks for a routine; the null answer gives it nothing to run.
        ++handled;
        return nullptr;
    }
    void Dispose() override {}
    int handled = 0;
};

// With two loadables each fills half of the overall progress, and the second starts only after the
// first is done. The bar should therefore read about 0.5 when the second begins to move.
TEST_F(LoadablesTest, TwoLoadablesShareTheBarHalfAndHalf) {
    auto first = std::make_shared<TimedLoadable>("first", 1.0f);
    auto second = std::make_shared<TimedLoadable>("second", 1.0f);
    first->LoadForNextScene();
    second->LoadForNextScene();
    float at_second_start = -1, last_of_second = -1;
    SceneLoaderBase::OnLoadProgressChange += engine::Action<float>([&](float p) {
        // The negative value marks "not seen yet", so only the first report after the second load
        // starts is kept.
        if (at_second_start < 0 && second->progress() > 0) at_second_start = p;
        // Leaving out the finished state makes this the last value reported while the second load
        // was still running, which has to come close to 1.
        if (second->progress() > 0 && !second->isDone()) last_of_second = p;
    });
    SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_NEAR(at_second_start, 0.5f, 0.05f);
    EXPECT_GT(last_of_second, 0.9f);
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
    EXPECT_EQ(Active(), "Map");
}

// The 0.5 s load throws at about 0.25 s. A failed loadable also counts as done, which is what lets
// the transition go on to its target.
TEST_F(LoadablesTest, AThrowingLoadableFailsAndTheTransitionStillCompletes) {
    auto broken = std::make_shared<TimedLoadable>("broken", 0.5f, true);
    broken->LoadForNextScene();
    SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_TRUE(broken->isDone());
    EXPECT_TRUE(broken->isFailed());
    EXPECT_EQ(broken->failures, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "SceneLoader ► Loadable runtime_error - broken download"));
}

TEST_F(LoadablesTest, AnAsyncLoadThatFailsOrIsStoppedHoldsNoTransition) {
    auto broken = std::make_shared<TimedLoadable>("broken", 0.2f, true);
    broken->LoadAsync();
    // The load breaks at about 0.1 s, so 0.3 s is enough for the failure to be handled without any
    // transition.
    Seconds(0.3f);
    EXPECT_TRUE(broken->isFailed());
    EXPECT_EQ(broken->failures, 1);

    // The persistent host goes away with the load still running: its wait ends with it.
    auto orphan = std::make_shared<TimedLoadable>("orphan", 10.0f);
    orphan->LoadAsync();
    orphan->LoadForNextScene();
    // The load runs on this host, so destroying it stops the routine before the loadable can
    // become done or failed.
    engine::Object::DestroyImmediate(CoroutineHandler::Agent());
    Frames(1);
    SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    // The orphan would need 10 s, so going idle within a limit of 1 shows that the transition did
    // not wait for it.
    ASSERT_TRUE(RunUntilIdle(1));
    EXPECT_FALSE(orphan->isDone());
}

TEST_F(LoadablesTest, ALoadableThatNeverFinishesIsHandledOnce) {
    auto stuck = std::make_shared<StuckLoadable>();
    SceneLoaderBase::AddLoadable(stuck);
    SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    // The loadable never reports done, so this passes only if the loader gives up on it after its
    // null routine and drops it from the list.
    ASSERT_TRUE(RunUntilIdle(1));
    EXPECT_EQ(stuck->handled, 1);
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
}

TEST_F(LoadablesTest, BytesToStringUsesTheUnitOfTheTotal) {
    struct Case {
        std::int64_t current, total;
        const char* text;
    };
    // The total picks the unit for both numbers: 1000 stays in bytes, being under 1024, while 3000
    // goes to Kb, so 1000 becomes 1000/1024 = 0.98 and 3000 becomes 2.93. A total of exactly 1024
    // is already 1 Kb, and a zero total gives plain zeros.
    for (const Case& c : {Case{512, 1000, "512/1000 b"}, Case{1536 * 1024, 2 * 1024 * 1024, "1.5/2 Mb"},
                          Case{1024, 1024, "1/1 Kb"}, Case{0, 0, "0/0 b"},
                          Case{1073741824LL, 1073741824LL, "1/1 Gb"}, Case{1000, 3000, "0.98/2.93 Kb"}})
        EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text);
}

TEST_F(LoadablesTest, TheByteCountShowsInAServiceMessageOnlyWhenTheSizeIsKnown) {
    CopyGameAssets({"ServiceMessage.prefab.json"});
    auto sized = std::make_shared<TimedLoadable>("sized", 0.5f, false, 2 * 1024 * 1024);
    sized->LoadForNextScene();
    std::string shown;
    // The message is gone once the transition ends, so its text has to be caught while progress is
    // being reported.
    SceneLoaderBase::OnLoadProgressChange += engine::Action<float>([&](float) {
        if (ServiceMessage::IsShown()) shown = ServiceMessage::Text();
    });
    SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    // Only the end of the text is compared, because the loaded byte count before the slash depends
    // on the last frame seen.
    EXPECT_NE(shown.find("/2 Mb Please wait, the update is downloading."), std::string::npos) << shown;
    EXPECT_FALSE(ServiceMessage::IsShown());

    auto unsized = std::make_shared<TimedLoadable>("unsized", 0.3f);
    unsized->LoadForNextScene();
    // Clearing the log keeps entries of the first transition from counting against the load of
    // unknown size.
    log.Clear();
    SceneLoader::SwitchToScene(Scenes::NewShop, 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(log.Contains("ServiceMessage"));
}

TEST_F(LoadablesTest, TheDownloadMessageFollowsTheLanguage) {
    EXPECT_EQ(SceneLoaderBase::LoadResources().loading_message, " Please wait, the update is downloading.");
    SceneLinks::currentLanguage = [] { return Language::Russian; };
    EXPECT_EQ(SceneLoaderBase::LoadResources().loading_message, " Пожалуйста, подождите, скачивается обновление.");
    // The hook is static and would outlive this test, so it is put back to its unset state, in
    // which the message above was English.
    SceneLinks::currentLanguage = nullptr;
}

class ZeroSceneLoadablesTest : public LoadablesTest {
protected:
    void SetUp() override {
        // The start scene has to be set before the base SetUp, which brings the world up in it.
        start_scene_ = "InitScene";
        LoadablesTest::SetUp();
    }
};

TEST_F(ZeroSceneLoadablesTest, OnTheStartSceneALoadableWaitsForTheFirstTransition) {
    auto text = std::make_shared<TimedLoadable>("text", 0.2f);
    text->LoadOnZeroScene();
    // Longer than the 0.2 s load, so zero progress proves that it has not been started and is not
    // merely slow.
    Seconds(0.5f);
    EXPECT_EQ(text->progress(), 0);

    SceneLoaderBase::SwithToFirstScene();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(text->isDone());
    EXPECT_EQ(Active(), "MainMenu");

    // A finished loadable is refused with an error and is not queued again, so the list stays
    // empty.
    text->LoadOnZeroScene();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "LoadableObject already loaded, but you try call LoadOnZeroScene()."));
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
}

TEST_F(LoadablesTest, AFinishedOperationCallsBackAtOnceAndGivesADoneLoadable) {
    auto op = engine::SceneManager::LoadSceneAsync("Map");
    // The frames let the scene load finish first, so the callback below has to run inside
    // OnComplete itself and not in a later frame.
    Frames(3);
    ASSERT_TRUE(op->IsDone());
    int calls = 0;
    auto loadable = LoadableExtensions::OnComplete(op, [&](engine::AsyncOperation*) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loadable->isDone());
    EXPECT_EQ(loadable->identifier(), "");
    // A null callback is rejected even though the operation is already done.
    EXPECT_THROW(LoadableExtensions::OnComplete(op, nullptr), engine::ArgumentNullException);
}

TEST_F(LoadablesTest, IndicatorsDriveTheUIOfTheirObjectFromTheEmptyStateWhenEnabled) {
    auto* ui = engine::GameObject::CreateWith<engine::RectTransform>("Loading");
    // The object stays inactive while its parts are added, so the indicators are first enabled
    // when the image and the text they drive are in place.
    ui->SetActive(false);
    auto* image = ui->AddComponent<engine::Image>();
    auto* fill = ui->AddComponent<LoadingIndicator>();
    auto* bar = ui->AddComponent<LoadingProgressRect>();
    auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Percent");
    label->GetTransform()->SetParent(ui->GetTransform(), false);
    auto* text = label->AddComponent<engine::Text>();
    auto* percent = label->AddComponent<LoadingPercent>();
    auto* rect = static_cast<engine::RectTransform*>(ui->GetTransform());
    // Reported while the indicators are off, together with the stale fill and text set below. None
    // of it may show after enabling, which starts from an empty bar and an empty label.
    SceneLoaderBase::ChangeLoadProgress(0.4f);
    image->SetFillAmount(0.7f);
    text->SetText("old");
    ui->SetActive(true);
    EXPECT_EQ(fill->indicator.Get(), image);
    EXPECT_EQ(image->FillAmount(), 0);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0, 1));
    // 0.375 is exact in binary, so the fill and the anchor can be compared without a tolerance;
    // times 100 it gives the label 37.5%.
    SceneLoaderBase::ChangeLoadProgress(0.375f);
    EXPECT_EQ(image->FillAmount(), 0.375f);
    EXPECT_EQ(text->GetText(), "37.5%");
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0.375f, 1));
    ui->SetActive(false);
    // An inactive indicator no longer follows progress, so the fill keeps its last value.
    SceneLoaderBase::ChangeLoadProgress(0.9f);
    EXPECT_EQ(image->FillAmount(), 0.375f);
    EXPECT_EQ(percent->percent_field.Get(), text);
    EXPECT_EQ(bar->transform.Get(), rect);
}

}  // namespace
}  // namespace QLM
