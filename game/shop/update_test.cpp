/*
 * Start exempts the object from scene unloading, so the status reset in OnDestroy waits until the
 * object itself is destroyed.
 */
#include "game/shop/update_test.h"

#include "engine/core/game_object.h"
#include "game/data/data_base.h"

namespace game::w9dr::Update {

void Test::Start() { engine::Object::DontDestroyOnLoad(GetGameObject()); }

void Test::OnDestroy() { DataBase::SetStatus(StatusGame::Shop); }

}  // namespace game::w9dr::Update
