#pragma once
namespace QLM {
// Links the ads layer into the framework's scene switch (the fullscreen-ad state, the interstitial
// of a simulated transition, the banner override), marks the interstitial offer, registers the
// ads components, adds the ads manager's and the banner lifecycle's start-up hooks, and puts the
// simulated ads SDK into the frame loop with its view. Calling it again changes nothing.
void RegisterAdsModule();
// The ads layer back to not initialised, without subscribers: no manager or banner lifecycle, the
// mask unread, the last page's own lookups. Between tests, after the framework's reset (which
// empties the links; registering again restores them); the game never calls it.
void ResetAdsModule();
}  // namespace QLM
