#pragma once

namespace game {

// Registers the game data's scene component types (DataBase is made only by GetInstance).
// Calling it again changes nothing.
void RegisterGameDataModule();

}  // namespace game
