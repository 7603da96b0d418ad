#pragma once
namespace app {
// Registers every module's component types and start-up hooks, in one place.
void RegisterAll();
// Every module back to a fresh start, the engine's objects first: what one run leaves behind is
// gone before the next (tests that run the game several times in one process).
void ResetAll();
}  // namespace app
