/*
 * Wipes the whole preference store when the component starts.
 */
#include "services/devtools/delete_player_prefs_after_start.h"

#include "engine/data/prefs.h"

namespace QLM {

void DeletePlayerPrefsAfterStart::Start() { engine::Prefs::DeleteAll(); }

}  // namespace QLM
