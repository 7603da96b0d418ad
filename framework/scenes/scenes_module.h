#pragma once
namespace QLM {
// Registers the scene switcher's component types, its marked offers and its start hook. Calling
// it again changes nothing.
void RegisterScenesModule();
}  // namespace QLM
