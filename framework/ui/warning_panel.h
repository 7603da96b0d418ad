#pragma once
// The stacked modal message box.
//
// Seam: the box built from the template "WarningPanel" comes with the message-box module; until
// then every box behaves as with a missing template: the warning naming the type and the path,
// and an empty panel that shows nothing.
namespace QLM {

class WarningPanel {
public:
    static constexpr const char* kTemplatePath = "WarningPanel";

    // The no-connection box (the sprite "Nointernet", blinking).
    static WarningPanel* ShowNoConnection(bool layer_above_fade, bool isOrderedView);
};

}  // namespace QLM
