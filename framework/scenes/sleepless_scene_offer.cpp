/*
 * Fills the set once at construction from members of Scenes, and the base class compares each
 * transition's target with it through ScenesList.
 */
#include "framework/scenes/sleepless_scene_offer.h"

#include "framework/scenes/scenes.h"
#include "framework/services/utils.h"

namespace QLM {

SleeplessSceneOffer::SleeplessSceneOffer() {
    Utils::Add(slepless_scenes, Scenes::NewShop);
    Utils::Add(slepless_scenes, Scenes::Leprikon);
    Utils::Add(slepless_scenes, Scenes::PotionLaboratory);
    Utils::Add(slepless_scenes, Scenes::StartCutScene);
}

}  // namespace QLM
