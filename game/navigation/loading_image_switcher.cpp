/*
 * Fills the picture bag in Awake, which has to run before OnEnable draws from it on each showing.
 */
#include "game/navigation/loading_image_switcher.h"

namespace game {

void LoadingImageSwitcher::Awake() {
    _randomLoadingPics.emplace(_possibleLoadingPictures);
    _loadingImage = GetComponent<engine::Image>();
}

void LoadingImageSwitcher::OnEnable() {
    if (engine::Image* image = _loadingImage.Get()) image->SetOverrideSprite(_randomLoadingPics->Get().Get());
}

}  // namespace game
