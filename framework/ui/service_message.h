#pragma once
// A single toast-like text line over every scene (the download progress of preloaded resources),
// from the template "ServiceMessage", last on the service canvas. Made once, then only shown and
// hidden. Without the template a bare message on the service host stands in and shows nothing.
#include <string>

#include "engine/core/object.h"
#include "framework/services/agent_object.h"

namespace engine {
class Text;
}

namespace QLM {

class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    static constexpr const char* kTemplatePath = "ServiceMessage";
    // Text anchors, numbered row by row from the upper left (0) to the lower right (8).
    static constexpr int kUpperRight = 2;
    static constexpr int kLowerCenter = 7;

    // Shows the text and cancels a pending hide; a duration above 0 hides it that many seconds of
    // game time later.
    static ServiceMessage* Show(const std::string& message, float duration);
    // A delay above 0 hides it that much later, else at once.
    static void Hide(float delay);

    // The three setters do nothing on a bare message.
    // Pivot and both anchors of the message to the anchor's point: upper left (0, 1) to lower right (1, 0).
    ServiceMessage* SetPosition(int anchor);
    ServiceMessage* SetAlligment(int anchor);
    ServiceMessage* SetMessage(const std::string& message);
    // Hides the message after `delay` seconds of game time.
    void HideDelay(float delay);
    void HideMessage();

    // The text on the message, and whether it shows.
    static std::string Text();
    static bool IsShown();

    void Reflect(engine::FieldVisitor& f) override;

    engine::Ref<engine::Text> message;
    bool is_empty_template = false;
};

}  // namespace QLM
