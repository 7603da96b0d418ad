#pragma once
namespace engine {
// The drawing model's component types, resource loaders and frame hooks (particles in the
// late-update phase, visibility in the drawing phase), and the software screen capture.
// Calling it again does nothing.
void RegisterRenderModule();
}  // namespace engine
