#pragma once
namespace QLM {
// Registers the framework's component types and plugs its per-frame and start-up work into the
// engine's loop. Calling it again changes nothing.
void RegisterFrameworkModule();
}  // namespace QLM
