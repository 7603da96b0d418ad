#pragma once
namespace engine {
// Registers the animation components, the loaders of controllers, skeletons and sequences, and
// the animation phase of the frame. Calling it again does nothing.
void RegisterAnimModule();
}  // namespace engine
