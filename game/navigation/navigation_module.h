#pragma once
namespace game {
// Registers the component types of the map, the stall, the HUD and the scene utilities by name.
void RegisterNavigationModule();
}  // namespace game
