#pragma once
namespace engine {
// Applies queued input and raises the touch gestures in the frame's input phase. Calling it
// again does nothing.
void RegisterInputModule();
}  // namespace engine
