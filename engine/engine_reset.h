#pragma once
namespace engine {
// Back to a fresh start between tests run in one process. Open downloads end first and every scene
// and object is destroyed, while every module is still intact; then the modules forget their own
// state: the trusted test certificate, queued input, gesture handlers, tweens, cached assets and
// redirections, preferences, application and screen facts, the Android bridge's classes, the
// simulated ads SDK, the analytics switches, a pinned wall clock, the simulated vibrator, sorting
// layers, gravity, the listener's volume and pause, the clock, the generator and a quit. What
// registration installed stays (types, frame hooks, loaders). The game never calls it.
void ResetEngineState();
}  // namespace engine
