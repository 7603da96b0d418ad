#pragma once
namespace engine {
// The object-pooling component type. Calling it again does nothing.
void RegisterPoolModule();
}  // namespace engine
