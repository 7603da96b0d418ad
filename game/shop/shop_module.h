#pragma once
// Registers the shop's components under their scene names.
namespace game {

void RegisterShopModule();

}  // namespace game
