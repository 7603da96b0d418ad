#pragma once
namespace engine {
// 2D physics: collider and body types, the physics phase (sync, step, triggers), press dispatch
// in the input phase (after the input module's own step) and the collider locator for scripted
// taps. Calling it again does nothing.
void RegisterPhysicsModule();
}  // namespace engine
