/*
 * Decides by scene name whether the banner may appear and where. The constructor fills two tables,
 * and a scene found in neither gets the base class's answer.
 */
#include "services/ads/small_banner_lifecycle.h"

#include "framework/scenes/scenes.h"
#include "framework/services/service_fade.h"
#include "framework/services/utils.h"

namespace QLM {

SmallBannerLifecycle::SmallBannerLifecycle() {
    for (Scenes scene : {Scenes::RateMeScene, Scenes::HomeADSBox, Scenes::Map, Scenes::PotionLaboratory, Scenes::StartCutScene,
                         Scenes::Leprikon})
        Utils::Add(not_allowed_scenes, scene);
    // Keyed by the enum member's name because the lookups compare plain scene names; a scene whose
    // name differs from it gets the base position.
    position_override_scenes[engine::EnumName(Scenes::MainMenu)] = BannerPosition::BottomRight;
}

void SmallBannerLifecycle::StaticAwake() {
    auto lifecycle = Create<SmallBannerLifecycle>();
    ServiceFade::AddReceiver(lifecycle.get());  // already one: changes nothing
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) {
    // The list is asked first, since the base class agrees to every scene.
    if (not_allowed_scenes.count(scene_name)) return false;
    return SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

BaseBannerLifecycle::BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) {
    auto it = position_override_scenes.find(scene_name);
    return it != position_override_scenes.end() ? it->second : SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}

}  // namespace QLM
