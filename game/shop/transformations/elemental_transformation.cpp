/*
 * Swaps the customer for an elemental figure in one script, which five small classes feed with a
 * template and a sound name. Counted from the start, he drinks at 1 s, the burst shows at 6 s, the
 * swap comes at 8 s and the walk out runs from 11 s to 13 s. The template is looked up when the
 * transformation is made, but the copies are made only when the burst is due.
 */
#include "game/shop/transformations/elemental_transformation.h"

#include <memory>

#include "audio/audio_controller_base.h"
#include "game/shop/transformations/elemental_personage_controller.h"
#include "game/shop/transformations/elemental_personage_loader.h"

namespace game {

namespace {
constexpr const char* kBurstSound = "pere8";
constexpr const char* kPopSound = "pul";
constexpr const char* kLeaveSound = "ghost1";
}  // namespace

TransformationManager::ElementalTransformation::ElementalTransformation(engine::Transform* personage, Name potion,
                                                                        engine::GameObject* pref, std::string sound)
    : BaseTransformation(personage, potion), ElementalPersonage(pref), ElementalCompleteSound(std::move(sound)) {}

engine::Routine TransformationManager::ElementalTransformation::TransformationLogic() {
    CrossFadeToAnimation();
    co_await engine::Seconds(1);
    DrinkParticleAnimation();
    co_await engine::Seconds(3);
    Play(kBurstSound);
    co_await engine::Seconds(2);
    // Shared ownership lets the callback below keep the controller alive until the walk is over. A
    // unique_ptr would not do, because std::function needs a callable that can be copied.
    auto controller = std::make_shared<ElementalPersonageController>(ElementalPersonage.Get());
    controller->ShowParticle();
    co_await engine::Seconds(0.25f);
    Play(kPopSound);
    co_await engine::Seconds(1.75f);
    // No wait stands between hiding the customer and showing the figure, so there is no pause with
    // both or neither on stage.
    if (engine::GameObject* customer = PersonageObject()) customer->SetActive(false);
    controller->ShowPersonage();
    Reaction();
    Play(ElementalCompleteSound);
    co_await engine::Seconds(3);
    Play(ElementalCompleteSound);
    Play(kLeaveSound);
    // The sound name is copied because the member belongs to this object. Stopping goes by the
    // same name that was played, so the element's sound ends with the walk, and the figure goes 1
    // s after that.
    std::function<void()> gone = [controller, sound = ElementalCompleteSound] {
        QLM::AudioControllerBase::StopSound(sound);
        controller->Destroy();
    };
    co_await WaitFor(controller->Exit(), ElementalPersonageController::kExitSeconds, gone);
}

// A further element needs only a constructor like this one and a row in the manager's table.
TransformationManager::ElementalEarthTransformation::ElementalEarthTransformation(engine::Transform* personage,
                                                                                  Name potion)
    : ElementalTransformation(personage, potion, ElementalPersonageLoader::GetEarthPlomp(), "Zemlya") {}

TransformationManager::ElementalFireTransformation::ElementalFireTransformation(engine::Transform* personage,
                                                                                Name potion)
    : ElementalTransformation(personage, potion, ElementalPersonageLoader::GetFirePlomp(), "fire") {}

TransformationManager::ElementalIceTransformation::ElementalIceTransformation(engine::Transform* personage, Name potion)
    : ElementalTransformation(personage, potion, ElementalPersonageLoader::GetIcePlomp(), "ice_transformation") {}

TransformationManager::ElementalElectricTransformation::ElementalElectricTransformation(engine::Transform* personage,
                                                                                        Name potion)
    : ElementalTransformation(personage, potion, ElementalPersonageLoader::GetElectricPlomp(), "thunder") {}

TransformationManager::ElementalWaterTransformation::ElementalWaterTransformation(engine::Transform* personage,
                                                                                  Name potion)
    : ElementalTransformation(personage, potion, ElementalPersonageLoader::GetWaterPlomp(), "water_transformation") {}

}  // namespace game
