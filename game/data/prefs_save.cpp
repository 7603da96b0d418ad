#include "game/data/prefs_save.h"

#include "engine/data/prefs.h"

namespace game {

// The framework's next-frame save replaces this; until then every request saves at once.
void SavePrefsSoon() { engine::Prefs::Save(); }

}  // namespace game
