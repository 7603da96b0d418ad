#pragma once
namespace engine {
// The sprite slicer's marker type. Calling it again does nothing.
void RegisterSlicingModule();
}  // namespace engine
