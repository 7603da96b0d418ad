/*
 * Uses the offer walk as a hook to set the device's sleep timeout. TryShow answers Skipped in
 * every case, so the walk carries on to the remaining offers.
 */
#include "framework/scenes/sleepless_scene_base_offer.h"

#include "engine/platform/screen.h"

namespace QLM {

bool SleeplessSceneBaseOffer::IsEmpty() {
    if (!IsNeverSleepScreen()) return false;
    SetSleepTimeout(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
    auto scenes = ScenesList();
    if (scenes && !scenes->empty()) return true;
    // The walk drops an invalid offer from the list, so the normal timeout is restored here,
    // before it goes.
    SetSleepTimeout(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // Reloading the current scene leaves the timeout as it is.
    if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) {
    auto scenes = ScenesList();
    return scenes && scenes->count(target_scene) > 0;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    engine::Screen::SetSleepTimeout(neverSleep ? engine::SleepTimeout::NeverSleep : kSleepSeconds);
}

}  // namespace QLM
