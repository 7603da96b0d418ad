/*
 * Sends pause and quit events through the engine loop and checks how the agent passes them on. The
 * agent comes into being with the first subscription or an explicit CheckAgent, and on quit it
 * raises OnQuit before it saves the preferences.
 */
#include "framework/services/application_event_agent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/loop.h"
#include "framework/framework_fixture.h"

namespace QLM {
namespace {

using testing::FrameworkTest;

class ApplicationEventAgentTest : public FrameworkTest {};

struct Listener {
    std::vector<bool> pauses;
    void OnPause(bool paused) { pauses.push_back(paused); }
};

TEST_F(ApplicationEventAgentTest, SubscribingCreatesTheAgentAndPausesAreRaised) {
    Listener listener;
    // Removing a handler that was never added must not create the agent.
    ApplicationEventAgent::OnPause -= engine::Action<bool>(&listener, &Listener::OnPause);
    EXPECT_FALSE(ApplicationEventAgent::HasAgent());

    ApplicationEventAgent::OnPause += engine::Action<bool>(&listener, &Listener::OnPause);
    EXPECT_TRUE(ApplicationEventAgent::HasAgent());
    engine::Loop::SendApplicationPause(true);
    engine::Loop::SendApplicationPause(false);
    // A newly built Action with the same object and method matches the subscribed one, so no copy
    // has to be kept.
    ApplicationEventAgent::OnPause -= engine::Action<bool>(&listener, &Listener::OnPause);
    engine::Loop::SendApplicationPause(true);

    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationEventAgentTest, QuitSavesThePreferencesWithoutSubscribers) {
    ApplicationEventAgent::CheckAgent();
    int before = engine::Prefs::SaveCount();
    engine::Loop::Quit();
    EXPECT_EQ(engine::Prefs::SaveCount(), before + 1);
}

TEST_F(ApplicationEventAgentTest, QuitIsRaisedBeforeTheSave) {
    // Stays -1 if OnQuit is never raised, which then differs from `before`.
    int saves_seen = -1;
    ApplicationEventAgent::OnQuit += [&] { saves_seen = engine::Prefs::SaveCount(); };
    int before = engine::Prefs::SaveCount();
    engine::Loop::Quit();
    EXPECT_EQ(saves_seen, before);
    EXPECT_EQ(engine::Prefs::SaveCount(), before + 1);
}

}  // namespace
}  // namespace QLM
