#pragma once
namespace QLM {
// Links the ads layer into the framework's scene switch (the fullscreen-ad state, the interstitial
// of a simulated transition) and marks the interstitial offer. Calling it again changes nothing.
void RegisterAdsModule();
// The ads layer back to not initialised, without subscribers. Between tests, after the framework's
// reset (which empties the links; registering again restores them); the game never calls it.
void ResetAdsModule();
}  // namespace QLM
