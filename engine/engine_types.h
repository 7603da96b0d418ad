#pragma once
namespace engine {
// Registers the engine's own component types by name (scene files, templates).
void RegisterEngineTypes();
}  // namespace engine
