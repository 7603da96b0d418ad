/*
 * Fills the list of six catch sounds at the start and plays one drawn from it each time
 * PlayRandomHappySound is called.
 */
#include "game/minigames/ghost_hunt/plompy_with_cleaner.h"

#include "audio/audio_controller.h"

namespace game {

void PlompyWithCleaner::Reflect(engine::FieldVisitor& f) {
    f.Method("PlayRandomHappySound", &PlompyWithCleaner::PlayRandomHappySound);
}

void PlompyWithCleaner::Start() {
    *_catchEmotions = {"catch1", "catch2", "catch3", "catch4", "catch5", "catch6"};
    // Built anew because the first one was made while the list was still empty.
    _randCatchEmotions = RandomList<std::string>(_catchEmotions);
}

void PlompyWithCleaner::PlayRandomHappySound() {
    QLM::AudioController::PlaySound(_randCatchEmotions.Get(), QLM::StreamGroup::FX, 1.0f, false);
}

}  // namespace game
