#pragma once
namespace engine {
// Registers the UI toolkit's component types and plugs its frame work into the loop: canvases,
// layout and UI events at the start of the input phase, layout again after the late updates, the
// immediate-mode GUI in the drawing phase. Calling it again changes nothing.
void RegisterUiModule();
}  // namespace engine
