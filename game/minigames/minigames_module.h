#pragma once
namespace game {
// Registers the component types of the mini-games by name.
void RegisterMiniGamesModule();
}  // namespace game
