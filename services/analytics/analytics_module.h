#pragma once
namespace QLM {
// Adds the analytics sinks' start-up hooks and links the scene buttons' game-mode reset. Calling it
// again changes nothing.
void RegisterAnalyticsModule();
// The analytics hub without sinks, screen handler or game mode. Between tests, after the
// framework's reset; the game never calls it.
void ResetAnalyticsModule();
}  // namespace QLM
