#pragma once
namespace QLM {
// Links the ads layer into the framework's scene switch (the fullscreen-ad state, the interstitial
// of a simulated transition) and marks the interstitial offer. Calling it again changes nothing.
void RegisterAdsModule();
}  // namespace QLM
