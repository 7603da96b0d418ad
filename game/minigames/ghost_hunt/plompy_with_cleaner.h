#pragma once
// The heroine of the ghost hunt: a happy sound when an animation event of hers asks for one, each
// of the six before any repeats and never the same twice in a row.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "game/data/random_list.h"

namespace game {

class PlompyWithCleaner : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;

    // An animation event of the heroine.
    void PlayRandomHappySound();

private:
    std::shared_ptr<std::vector<std::string>> _catchEmotions = std::make_shared<std::vector<std::string>>();
    RandomList<std::string> _randCatchEmotions{_catchEmotions};
};

}  // namespace game
