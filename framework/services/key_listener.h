#pragma once
// Watches a list of keys once per frame and raises OnKeyPressed for every one that went down; the
// list starts with Escape, which is how the engine reports the Android back key. Subscribers get
// every watched key and compare it themselves. Nothing is reported while a scene transition runs.
//
// The agent is made by the first subscription and lives on the service host for the rest of the
// run, enabled while it has a subscriber and a key to watch.
#include <list>

#include "engine/input/key_code.h"
#include "framework/services/agent_object.h"
#include "framework/services/safe_event.h"

namespace QLM {

class KeyListener : public AgentObject<KeyListener> {
public:
    using Handler = engine::Action<engine::KeyCode>;

    // `KeyListener::OnKeyPressed += handler` makes sure the agent exists and enables it;
    // `-= handler` disables it when nobody is left. Neither changes the key list.
    struct KeyPressedEvent {
        const KeyPressedEvent& operator+=(const Handler& handler) const;
        const KeyPressedEvent& operator-=(const Handler& handler) const;
    };
    static constexpr KeyPressedEvent OnKeyPressed{};

    // Watches `key` too (once); a given `on_pressed` subscribes as well.
    static void AddKey(engine::KeyCode key, const Handler& on_pressed = {});
    static void RemoveKey(engine::KeyCode key);
    static const std::list<engine::KeyCode>& Keys() { return keys_to_check; }
    // No subscriber and Escape the only key watched (between tests, once the agent is gone).
    static void Reset() {
        on_key_pressed.Clear();
        keys_to_check = {engine::KeyCode::Escape};
    }

    void Update() override;

protected:
    void OnAgentCreated() override;

private:
    static inline SafeEvent<engine::KeyCode> on_key_pressed;
    static inline std::list<engine::KeyCode> keys_to_check{engine::KeyCode::Escape};
};

}  // namespace QLM
