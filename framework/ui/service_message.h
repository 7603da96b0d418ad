#pragma once
// A single toast-like text line over every scene (the download progress of preloaded resources).
//
// Seam: the message built from the template "ServiceMessage" comes with the message-box module;
// until then the message only logs its text.
#include <string>

namespace QLM {

class ServiceMessage {
public:
    // Text anchors, numbered row by row from the upper left.
    static constexpr int kUpperRight = 2;
    static constexpr int kLowerCenter = 7;

    // Shows the text; a duration above 0 hides it after that many seconds.
    static ServiceMessage* Show(const std::string& message, float duration);
    static void Hide(float delay);

    ServiceMessage* SetPosition(int anchor);
    ServiceMessage* SetAlligment(int anchor);
    ServiceMessage* SetMessage(const std::string& message);

    // The text last shown, and whether it shows.
    static const std::string& Text();
    static bool IsShown();
};

}  // namespace QLM
