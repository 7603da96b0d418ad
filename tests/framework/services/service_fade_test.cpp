#include "framework/services/service_fade.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "framework/framework_fixture.h"
#include "framework/services/service_container.h"

namespace QLM {
namespace {

using testing::FrameworkTest;

constexpr const char* kInterrupted = "ServieFade ► The current dimming operation is interrupted to start a new one.";

struct Receiver : IFadeCallbackReceiver {
    void OnScreenBeganToGetDark() override {
        calls.push_back("dark");
        if (throws) throw std::runtime_error("receiver failed");
    }
    void OnScreenBecameFullyVisible() override { calls.push_back("visible"); }
    std::vector<std::string> calls;
    bool throws = false;
};

// An agent on an overlay object of its own, beneath the host, with a plain overlay the test reads.
class ServiceFadeTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseOwnAssets();  // no template: the agent is made here
        engine::GameObject* overlay = engine::GameObject::Create("FadeScreen");
        overlay->GetTransform()->SetParent(ServiceContainer::GetGameObject()->GetTransform(), false);
        engine::GameObject::Create("Loading")->GetTransform()->SetParent(overlay->GetTransform(), false);
        ServiceContainer::GetGameObject();
        agent = overlay->AddComponent<ServiceFade>();
        agent->SetOverlay(plain);
        ServiceFade::AddReceiver(&receiver);
    }
    void TearDown() override {
        ServiceFade::RemoveReceiver(&receiver);
        FrameworkTest::TearDown();
    }
    bool OverlayActive() const { return agent->GetGameObject()->ActiveSelf(); }

    std::shared_ptr<ServiceFade::PlainOverlay> plain = std::make_shared<ServiceFade::PlainOverlay>();
    ServiceFade* agent = nullptr;
    Receiver receiver;
};

TEST_F(ServiceFadeTest, AFadeRunsInRealTimeAndTellsTheReceiversAtItsEnds) {
    EXPECT_FALSE(OverlayActive());
    engine::Time::SetTimeScale(0);  // a paused game still fades
    int done = 0;
    ServiceFade::FadeScreen(1, 0.5f, engine::Action<>([&] { ++done; }));
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"dark"}));
    EXPECT_TRUE(OverlayActive());
    StepSeconds(0.25f);
    EXPECT_NEAR(plain->alpha, 0.5f, 0.05f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(plain->alpha, 1);
    EXPECT_EQ(done, 1);

    ServiceFade::FadeScreen(0, 0.5f, {});
    StepSeconds(0.6f);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"dark", "visible"}));
    EXPECT_FALSE(OverlayActive());
}

TEST_F(ServiceFadeTest, ANewFadeInterruptsTheRunningOneWhoseCallbackRunsAtOnce) {
    int first = 0;
    ServiceFade::FadeScreen(1, 1, engine::Action<>([&] { ++first; }));
    StepSeconds(0.5f);
    const float reached = plain->alpha;
    ServiceFade::FadeScreen(0, 1, {});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, kInterrupted));
    EXPECT_EQ(first, 1);
    // The new fade starts where the old one stopped (its first step runs inside the call).
    EXPECT_NEAR(plain->alpha, reached, 1.0f / 60 + 1e-4f);
    StepSeconds(0.9f);  // the full duration, whatever the opacity it starts from
    EXPECT_GT(plain->alpha, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(plain->alpha, 0);
    EXPECT_EQ(first, 1);
}

TEST_F(ServiceFadeTest, AFadeWithoutDurationSetsTheOpacityAtOnce) {
    int done = 0;
    EXPECT_FALSE(ServiceFade::FadeScreen(0.5f, 0, engine::Action<>([&] { ++done; })));
    EXPECT_EQ(plain->alpha, 0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_FALSE(OverlayActive());  // a middle value leaves a hidden overlay hidden
}

TEST_F(ServiceFadeTest, SetAlphaAndTheLoadingUI) {
    ServiceFade::FadeScreen(1, 1, {});
    ServiceFade::SetAlpha(0.2f);
    EXPECT_FALSE(ServiceFade::IsFading());
    EXPECT_EQ(plain->alpha, 0.2f);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"dark"}));

    engine::GameObject* loading = agent->GetTransform()->GetChild(0)->GetGameObject();
    ServiceFade::HideLoadingUI();
    EXPECT_FALSE(loading->ActiveSelf());
    ServiceFade::ShowLoadingUI();
    EXPECT_TRUE(loading->ActiveSelf());
}

TEST_F(ServiceFadeTest, AThrowingReceiverStaysAndTheOthersAreTold) {
    Receiver second;
    receiver.throws = true;
    ServiceFade::AddReceiver(&second);
    ServiceFade::AddReceiver(&receiver);  // no duplicate
    ServiceFade::CallEventBeganToGetDark();
    ServiceFade::CallEventBeganToGetDark();
    EXPECT_EQ(receiver.calls.size(), 2u);
    EXPECT_EQ(second.calls.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "ServiceFade runtime_error - receiver failed"));
    EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), &receiver);
    ServiceFade::RemoveReceiver<Receiver>();
    EXPECT_TRUE(ServiceFade::Receivers().empty());
}

class NoFadeTemplateTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseOwnAssets();
        ServiceFade::AddReceiver(&receiver);
    }
    void TearDown() override {
        ServiceFade::RemoveReceiver(&receiver);
        FrameworkTest::TearDown();
    }
    Receiver receiver;
};

TEST_F(NoFadeTemplateTest, EveryFadeCompletesAtOnceWithItsOwnThresholds) {
    struct Case {
        float target;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{1, {"dark"}}, Case{0.95f, {}}, Case{0.5f, {}}, Case{0.09f, {"visible"}}}) {
        receiver.calls.clear();
        log.Clear();
        int done = 0;
        EXPECT_FALSE(ServiceFade::FadeScreen(c.target, 0.5f, engine::Action<>([&] { ++done; })));
        EXPECT_EQ(done, 1) << c.target;
        EXPECT_EQ(receiver.calls, c.calls) << c.target;
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "QLM.ServiceFade: Prefab not found to path FadeScreen"));
    }
    EXPECT_FALSE(ServiceFade::HasAgent());
}

}  // namespace
}  // namespace QLM
