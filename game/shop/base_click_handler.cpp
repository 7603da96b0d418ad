/*
 * Holds a waiting routine through MoveNext until Continue clears the flag, logging the flag on
 * each query.
 */
#include "game/shop/base_click_handler.h"

#include <string>

#include "engine/core/debug.h"

namespace game::w9dr::Update {

bool BaseClickHandler::keepWaiting() {
    engine::Debug::Log(std::string("BaseClickHandler _keepWaiting: ") + (_keepWaiting ? "True" : "False"));
    return _keepWaiting;
}

}  // namespace game::w9dr::Update
