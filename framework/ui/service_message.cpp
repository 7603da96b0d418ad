#include "framework/ui/service_message.h"

#include "engine/core/debug.h"

namespace QLM {

namespace {

struct State {
    ServiceMessage message;
    std::string text;
    bool shown = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

ServiceMessage* ServiceMessage::Show(const std::string& message, float /*duration*/) {
    S().shown = true;
    return S().message.SetMessage(message);
}

void ServiceMessage::Hide(float /*delay*/) { S().shown = false; }

ServiceMessage* ServiceMessage::SetPosition(int /*anchor*/) { return this; }

ServiceMessage* ServiceMessage::SetAlligment(int /*anchor*/) { return this; }

ServiceMessage* ServiceMessage::SetMessage(const std::string& message) {
    if (message != S().text) engine::Debug::Log("ServiceMessage: " + message);
    S().text = message;
    return this;
}

const std::string& ServiceMessage::Text() { return S().text; }

bool ServiceMessage::IsShown() { return S().shown; }

}  // namespace QLM
