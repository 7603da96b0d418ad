#pragma once
// Told when the full-screen fade begins to cover the screen and when the screen is fully visible
// again (the banner hides and shows itself on these).
namespace QLM {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

}  // namespace QLM
