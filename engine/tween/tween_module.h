#pragma once
namespace engine {
// Hooks the tween update into the frame loop's tween phase. Calling it again does nothing.
void RegisterTweenModule();
}  // namespace engine
