#pragma once
namespace app {
// Registers every module's component types and start-up hooks, in one place.
void RegisterAll();
}  // namespace app
