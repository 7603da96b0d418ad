/*
 * Finds the image on its own object once at awake, then writes each progress report into its fill
 * amount.
 */
#include "framework/scenes/loading_indicator.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace QLM {

void LoadingIndicator::Awake() { indicator = GetComponent<engine::Image>(); }

void LoadingIndicator::ShowProgress(float progress) {
    if (engine::Image* image = indicator.Get()) image->SetFillAmount(progress);
}

}  // namespace QLM
