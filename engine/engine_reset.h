#pragma once
namespace engine {
// Back to a fresh start between tests run in one process. Every scene and object is destroyed
// first, while every module is still intact; then the modules forget their own state: queued
// input, gesture handlers, tweens, cached assets and redirections, preferences, application and
// screen facts, sorting layers, gravity, the listener's volume and pause, the clock, the
// generator and a quit. What registration installed stays (types, frame hooks, loaders). The game
// never calls it.
void ResetEngineState();
}  // namespace engine
