/*
 * Compares the store's status with ReturnPotion once, in Awake, and Update only reads the
 * resulting active flag back for the log.
 */
#include "game/data/enable_potion.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/data/data_base.h"

namespace game {

void EnablePotion::Awake() { GetGameObject()->SetActive(DataBase::Status() == StatusGame::ReturnPotion); }

void EnablePotion::Update() { engine::Debug::Log(GetGameObject()->ActiveSelf() ? "True" : "False"); }

}  // namespace game
