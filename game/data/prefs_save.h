#pragma once
// Saves the preference store soon: several requests within one frame write the file once.

namespace game {

void SavePrefsSoon();

}  // namespace game
