/*
 * Polls the watched keys each frame and passes those that went down to the subscribers. The key
 * list and the event are static, so they can be filled before an agent exists; the agent only
 * supplies the per-frame update. Subscribing, unsubscribing and editing the list switch that agent
 * on or off.
 */
#include "framework/services/key_listener.h"

#include <algorithm>

#include "engine/input/input.h"
#include "framework/scenes/scene_loader_base.h"

namespace QLM {

const KeyListener::KeyPressedEvent& KeyListener::KeyPressedEvent::operator+=(const Handler& handler) const {
    CheckAgent();
    on_key_pressed += handler;
    // Comes after the handler is added: a new agent disables itself in OnAgentCreated while there
    // is no subscriber.
    if (KeyListener* agent = Agent()) agent->SetEnabled(true);
    return *this;
}

const KeyListener::KeyPressedEvent& KeyListener::KeyPressedEvent::operator-=(const Handler& handler) const {
    on_key_pressed -= handler;
    if (KeyListener* agent = Agent(); agent && !on_key_pressed) agent->SetEnabled(false);
    return *this;
}

void KeyListener::AddKey(engine::KeyCode key, const Handler& on_pressed) {
    KeyListener* agent = Agent();
    // Tested before the key goes in, since only the step from an empty list to a filled one
    // matters here.
    if (keys_to_check.empty() && agent && (!on_pressed.IsEmpty() || on_key_pressed)) agent->SetEnabled(true);
    if (std::find(keys_to_check.begin(), keys_to_check.end(), key) == keys_to_check.end()) keys_to_check.push_back(key);
    if (!on_pressed.IsEmpty()) OnKeyPressed += on_pressed;
}

void KeyListener::RemoveKey(engine::KeyCode key) {
    keys_to_check.remove(key);
    if (KeyListener* agent = Agent(); agent && keys_to_check.empty()) agent->SetEnabled(false);
}

void KeyListener::OnAgentCreated() {
    if (!on_key_pressed) SetEnabled(false);
}

void KeyListener::Update() {
    if (SceneLoaderBase::IsLoadingLevel()) return;
    // Frames without a press end here and never pay for copying the list.
    if (std::none_of(keys_to_check.begin(), keys_to_check.end(), [](engine::KeyCode k) { return engine::Input::GetKeyDown(k); }))
        return;
    // A subscriber may change the list during the walk: the walk goes on over the list as it was,
    // leaving out keys removed meanwhile.
    const std::list<engine::KeyCode> keys = keys_to_check;
    for (engine::KeyCode key : keys) {
        if (!engine::Input::GetKeyDown(key)) continue;
        if (std::find(keys_to_check.begin(), keys_to_check.end(), key) == keys_to_check.end()) continue;
        on_key_pressed.Invoke(key);
    }
}

}  // namespace QLM
