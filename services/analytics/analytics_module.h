#pragma once
namespace QLM {
// Adds the analytics sinks' start-up hooks and links the scene buttons' game-mode reset. Calling it
// again changes nothing.
void RegisterAnalyticsModule();
}  // namespace QLM
