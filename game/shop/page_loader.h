#pragma once
// An earlier design of the potion books, kept beside the book step: potion pages made from one of
// ten templates. The table is shared by all loaders; the one created last wins.
#include <map>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "game/data/name.h"

namespace game {

class Page;

class PageLoader : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    // A copy of the potion's page template; throws GameDataException (key not found) for a name
    // without a page.
    Page* GetPage(game::Name potion);

    engine::Ref<engine::GameObject> PotionOfHealth, PotionOfMagicEffect, PotionOfTransformation, Hair, Eye, Tattoo,
        Lips, Mustache, Beard, Color;

private:
    static std::map<game::Name, engine::Ref<engine::GameObject>>& _data();
};

}  // namespace game
