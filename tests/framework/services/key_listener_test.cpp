/*
 * Queues key presses in the engine's input and checks which subscribers of the static OnKeyPressed
 * event hear them. The key list, the event and the agent that polls the keys are shared by all
 * tests, so each test starts from the state TearDown restores: Escape watched and no handlers
 * left. The scene fixture is used because keys are ignored during a transition.
 */
#include "framework/services/key_listener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/input.h"
#include "framework/scenes/scenes_fixture.h"

namespace QLM::testing {
namespace {

using engine::KeyCode;

class KeyListenerTest : public ScenesTest {
protected:
    // The handlers capture this fixture and would dangle in the static event, so they leave first.
    // Adding Escape again does no harm where it is still watched, as a key is listed only once.
    void TearDown() override {
        for (auto& h : handlers) KeyListener::OnKeyPressed -= h;
        KeyListener::RemoveKey(KeyCode::Space);
        KeyListener::AddKey(KeyCode::Escape);
        ScenesTest::TearDown();
    }

    // A subscriber that records what it hears under `name`.
    KeyListener::Handler Listener(const char* name) {
        // A copy stays in `handlers` for TearDown to unsubscribe. The caller gets its own copy, so
        // later growth of the vector cannot invalidate it.
        handlers.emplace_back([this, name](KeyCode key) { heard.push_back(std::string(name) + ":" + engine::KeyCodeName(key)); });
        return handlers.back();
    }
    // The keys go down together, so one walk sees them all, and are released a frame later so that
    // the next Press counts as a new one.
    void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) engine::Input::QueueKeyDown(k);
        Frames(1);
        for (KeyCode k : keys) engine::Input::QueueKeyUp(k);
        Frames(1);
    }
    static bool AgentEnabled() { return KeyListener::Agent() && KeyListener::Agent()->Enabled(); }

    std::vector<KeyListener::Handler> handlers;
    std::vector<std::string> heard;
};

TEST_F(KeyListenerTest, EverySubscriberHearsEveryWatchedKeyOnce) {
    // Adds the key and subscribes the handler in one call; the key is already watched, so only the
    // handler is new.
    KeyListener::AddKey(KeyCode::Escape, Listener("a"));
    KeyListener::OnKeyPressed += Listener("b");
    Press({KeyCode::Escape, KeyCode::Return});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:escape", "b:escape"})) << "Return is not watched";
    EXPECT_EQ(KeyListener::Keys().size(), 1u) << "Escape is listed once";
}

TEST_F(KeyListenerTest, ASubscriberThatRemovesKeysDuringTheWalkDoesNotStopIt) {
    KeyListener::AddKey(KeyCode::Space);
    KeyListener::OnKeyPressed += Listener("a");
    // Sits between a and b, so the key is removed while the walk is still on it: b must hear
    // Escape all the same, and Space must still be reached.
    handlers.emplace_back([](KeyCode key) {
        if (key == KeyCode::Escape) KeyListener::RemoveKey(KeyCode::Escape);
    });
    KeyListener::OnKeyPressed += handlers.back();
    KeyListener::OnKeyPressed += Listener("b");
    Press({KeyCode::Escape, KeyCode::Space});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:escape", "b:escape", "a:space", "b:space"}));
    heard.clear();
    Press({KeyCode::Escape});
    EXPECT_TRUE(heard.empty()) << "Escape is no longer watched";
}

TEST_F(KeyListenerTest, AThrowingSubscriberIsLoggedAndDroppedAndTheOthersHear) {
    handlers.emplace_back([](KeyCode) { throw std::runtime_error("listener failed"); });
    KeyListener::OnKeyPressed += handlers.back();
    KeyListener::OnKeyPressed += Listener("b");
    Press({KeyCode::Escape});
    Press({KeyCode::Escape});
    EXPECT_EQ(heard, (std::vector<std::string>{"b:escape", "b:escape"}));
    // One exception for two presses: the failing handler was dropped after the first.
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
}

TEST_F(KeyListenerTest, ABackKeyDuringATransitionIsNeverReported) {
    KeyListener::OnKeyPressed += Listener("a");
    SceneLoaderBase::SwitchToScene("Map", 0.1f);
    Press({KeyCode::Escape});
    ASSERT_TRUE(RunUntilIdle());
    // Checked after the switch has finished, so the key was discarded rather than held back for
    // later.
    EXPECT_TRUE(heard.empty());
    Press({KeyCode::Escape});
    EXPECT_EQ(heard, std::vector<std::string>{"a:escape"});
}

TEST_F(KeyListenerTest, TheAgentIsEnabledWhileItHasASubscriberAndAKey) {
    // Creates the agent on its own, to show that a watched key alone does not enable it.
    KeyListener::CheckAgent();
    EXPECT_FALSE(AgentEnabled()) << "made without a subscriber";
    KeyListener::Handler a = Listener("a");
    KeyListener::OnKeyPressed += a;
    EXPECT_TRUE(AgentEnabled());
    KeyListener::RemoveKey(KeyCode::Escape);
    EXPECT_FALSE(AgentEnabled()) << "no key left";
    KeyListener::AddKey(KeyCode::Escape);
    EXPECT_TRUE(AgentEnabled()) << "a key again, and a listener";
    KeyListener::OnKeyPressed -= a;
    EXPECT_FALSE(AgentEnabled()) << "nobody left";
    EXPECT_EQ(KeyListener::Keys().size(), 1u) << "unsubscribing leaves the key list alone";
}

}  // namespace
}  // namespace QLM::testing
