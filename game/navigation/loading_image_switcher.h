#pragma once
// A loading picture that changes every time it is shown, drawn from a shuffle bag over the
// scene's pictures.
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/data/random_list.h"

namespace game {

class LoadingImageSwitcher : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override { f("_possibleLoadingPictures", _possibleLoadingPictures); }
    void Awake() override;
    void OnEnable() override;

    std::vector<engine::Ref<engine::Sprite>> _possibleLoadingPictures;

private:
    std::optional<RandomList<engine::Ref<engine::Sprite>>> _randomLoadingPics;
    engine::Ref<engine::Image> _loadingImage;
};

}  // namespace game
