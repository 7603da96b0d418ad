/*
 * Ties component classes to the string keys under which the engine's type registry will find them,
 * in one flat run of calls with no other state. Each call names the class as a template argument,
 * which is why every component header is included here.
 */
#include "game/shop/shop_module.h"

#include "engine/core/type_registry.h"
#include "game/shop/book_controller2.h"
#include "game/shop/books_page.h"
#include "game/shop/coin_controller.h"
#include "game/shop/eyes_adjuster.h"
#include "game/shop/page.h"
#include "game/shop/page_controller.h"
#include "game/shop/page_loader.h"
#include "game/shop/racks_controller.h"
#include "game/shop/seller_controller.h"
#include "game/shop/shop_scene_controller.h"
#include "game/shop/think_controller.h"
#include "game/shop/update_test.h"

namespace game {

void RegisterShopModule() {
    using engine::TypeRegistry;
    // The keys are written out by hand, so renaming a class in C++ leaves its key as it was.
    TypeRegistry::Register<ShopSceneController>("ShopSceneController");
    TypeRegistry::Register<SellerController>("SellerController");
    TypeRegistry::Register<EyesAdjuster>("EyesAdjuster");
    TypeRegistry::Register<CoinController>("CoinController");
    // A nested class is keyed with a dot. The w9dr::Update classes below carry that namespace in
    // their key, but not the outer "game".
    TypeRegistry::Register<CoinController::Coin>("CoinController.Coin");
    TypeRegistry::Register<w9dr::Update::ThinkController>("w9dr.Update.ThinkController");
    TypeRegistry::Register<w9dr::Update::Test>("w9dr.Update.Test");
    TypeRegistry::Register<w9dr::Update::BookController2>("w9dr.Update.BookController2");
    TypeRegistry::Register<w9dr::Update::PageController>("w9dr.Update.PageController");
    TypeRegistry::Register<PageLoader>("PageLoader");
    TypeRegistry::Register<Page>("Page");
    TypeRegistry::Register<BooksPage>("BooksPage");
    TypeRegistry::Register<RacksController>("RacksController");
    TypeRegistry::Register<RacksController::ButtonController>("RacksController.ButtonController");
    TypeRegistry::Register<RacksController::DragController>("RacksController.DragController");
}

}  // namespace game
