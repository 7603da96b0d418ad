#pragma once
namespace QLM {
// Registers the framework's component types and plugs its per-frame and start-up work into the
// engine's loop. Calling it again changes nothing.
void RegisterFrameworkModule();

// Forgets what the framework's statics gathered: the switcher's transition, offers, preload queue
// and events, the loaded settings and configuration assets, the fade's receivers, the ordered views, the next-frame
// queue, the application events' and canvas blocker's handlers, the scene buffer, the links of
// the modules above (they link again when they register), the pause and the tweens it holds, the
// key and orientation listeners, the external-link views, and the store's record, version
// reports and Wi-Fi wish. Registration stays. Between tests, after the engine's objects are gone;
// the game never calls it.
void ResetFrameworkModule();
}  // namespace QLM
