/*
 * Plays the game through its own screen, one frame at a time, the way a patient child would. Each
 * call of Frame counts served orders, notes a change of scene, and then, if the hands are idle and
 * the scene has settled, lets the routine for that scene choose at most one new gesture. The hands
 * queue the gesture and hand it to the frame driver at the end of the frame. The scene routines
 * read live game objects and share the pause counter and a few flags, which CountOrders and a
 * change of scene reset.
 */
#include "child.h"

#include <unistd.h>

#include <cstdio>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/data/enum_info.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/ads_sdk.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "frame_driver.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/data/data_base.h"
#include "game/data/potion_manager.h"
#include "game/laboratory/cooking_potion_controller.h"
#include "game/laboratory/spell_book_controller.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/finder/searched_ingredient.h"
#include "game/minigames/ghost_hunt/ghost.h"
#include "game/minigames/pumpkin_attack/angry_pumpkin.h"
#include "game/navigation/map_controller.h"
#include "game/shop/book_controller2.h"
#include "game/shop/page_controller.h"

namespace whole {

using namespace engine;
using game::PotionLaboratoryState;
using game::StatusGame;

namespace {

constexpr long kSettleFrames = 60;            // a scene's fade and first steps are over by then
constexpr long kStuckFrames = 60L * 60 * 10;  // ten minutes of play without a served order
constexpr float kEdge = 40;                   // pixels: a thing closer to the border is not yet on screen
constexpr float kStill = 4;                   // pixels a resting ingredient may bob between two looks
constexpr int kLookEvery = 6;                 // frames between two looks: a child reacts in a tenth of a second

// Both limits are inclusive: on a screen 1920 pixels wide, x from 40 to 1880 passes.
bool OnScreen(Vector2 at) {
    return at.x >= kEdge && at.y >= kEdge && at.x <= Screen::Width() - kEdge && at.y <= Screen::Height() - kEdge;
}

std::optional<Vector2> OnScreenPointOf(GameObject* go) {
    auto at = app::PressPointOf(go, false);
    if (at && OnScreen(*at)) return at;
    return std::nullopt;
}

// The books of the shop's order, and the right one once they have flown in (its sparkle is on it).
game::w9dr::Update::BookController2* Books(RectTransform*& right) {
    // The books are returned even while `right` is still null, so a caller can tell a shop without
    // books from books that have not arrived yet.
    auto* books = GameObject::FindObjectOfType<game::w9dr::Update::BookController2>();
    right = books ? books->MiniBook(books->TrueBookIndex()) : nullptr;
    if (right && !(books->SelectParticle && books->SelectParticle->GetTransform()->Parent() == right)) right = nullptr;
    return books;
}

}  // namespace

// The second number in statm counts resident pages, so with 4096-byte pages 1000 of them give
// 4000. The result is 0 when the file cannot be opened or parsed.
long ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

bool Child::Frame(app::FrameDriver& driver) {
    ++frame_;
    // Counted before the stuck check below, so an order served on this very frame restarts that
    // clock.
    CountOrders();
    Scene* active = SceneManager::GetActiveScene();
    std::string name = active ? active->Name() : "";
    // A held finger is lifted before the per-scene state starts again, so no press carries over
    // into the next scene's logic.
    if (name != scene_) {
        if (finger_down_) ReleaseFinger();
        scene_ = name;
        scene_frames_ = 0;
        page_tapped_ = false;
        ingredient_still_ = 0;
        game_ended_ = false;
    }
    ++scene_frames_;
    // The limit is 36000 frames since the last served order: after one served at frame 500, the
    // run gives up at frame 36501.
    if (frame_ - served_at_ > kStuckFrames) {
        stuck_ = "no order served for " + std::to_string(kStuckFrames) + " frames; in " + scene_ + " with status " +
                 EnumName(game::DataBase::Status()) + " and order " + std::to_string(cursor_);
        return false;
    }
    // The sample is taken on the very frame the next order's books are up, the same moment in
    // every cycle.
    if (sample_due_ && scene_ == "NewShop") {
        RectTransform* right = nullptr;
        Books(right);
        if (right) TakeSample();
    }
    // Nothing new is begun while a level loads or a fullscreen ad is up, even if the scene has had
    // its settling frames.
    bool ready = scene_frames_ >= kSettleFrames && !QLM::SceneLoaderBase::IsLoadingLevel() &&
                 AdsSdk::FullscreenKind() == AdKind::None;
    // The pause runs down only while the hands are idle, so a long gesture does not use it up.
    if (!hands_.Busy() && pause_ > 0) {
        --pause_;
    } else if (!hands_.Busy() && ready) {
        if (scene_ == "MainMenu") MainMenu();
        if (scene_ == "Map") Map();
        if (scene_ == "NewShop") Shop();
        if (scene_ == "PotionLaboratory") Laboratory();
        if (scene_ == "RateMeScene") RateMe();
        if (scene_ == "Leprikon") TapObject("HUD/MapButton", 120);
        if ((scene_ == "PumpkinMineField" || scene_ == "OverwhelmZombie") && !EndWindow()) FieldFinder();
        if (scene_ == "PumpkinAttack" && !EndWindow()) PumpkinAttack();
        if (scene_ == "GhostsCollection" && !EndWindow()) GhostHunt();
        // Only a look that set no pause of its own gets this one. Five frames of countdown follow,
        // so a look at frame 100 is repeated at frame 106.
        if (pause_ == 0) pause_ = kLookEvery - 1;
    }
    // Reached on paused and unready frames too, so a gesture begun earlier can go on.
    hands_.Deliver(driver);
    // With no positive order count the run ends only by getting stuck. Otherwise it goes on past
    // the last order until that order's sample has been taken in the shop.
    return orders_ <= 0 || served_ < orders_ || sample_due_;
}

// ---- the hands ----

bool Child::TapObject(const std::string& path, int pause) { return Tap(GameObject::Find(path), pause); }

// False means no press point was found and nothing was queued; callers set their "done" flags only
// on true, so a missed tap is tried again at a later look.
bool Child::Tap(GameObject* go, int pause) {
    auto at = app::PressPointOf(go, false);
    if (!at) return false;
    TapAt(*at, pause);
    return true;
}

void Child::TapAt(Vector2 at, int pause) {
    hands_.Tap(at);
    pause_ = pause;
}

// Lifts at the last point the finger was held, which GhostHunt keeps in finger_.
void Child::ReleaseFinger() {
    hands_.Release(finger_);
    finger_down_ = false;
}

// ---- the orders ----

void Child::CountOrders() {
    // A change of the last opened potion is taken as one served order. While cursor_ is negative
    // there is nothing to compare with, so going from -1 to 4 counts nothing and from 4 to 5
    // counts one.
    int cursor = game::PotionManager::LastOpenedPotion();
    if (cursor_ >= 0 && cursor != cursor_) {
        ++served_;
        served_at_ = frame_;
        sample_due_ = true;
        page_tapped_ = false;
        coin_due_ = true;
    }
    cursor_ = cursor;
}

void Child::TakeSample() {
    // Cleared even when nobody listens, since Frame keeps the run going while a sample is due.
    sample_due_ = false;
    if (!on_sample) return;
    int in_scenes = 0;
    for (GameObject* root : GameObject::AllRoots())
        in_scenes += static_cast<int>(root->GetComponentsInChildren<Transform>(true).size());
    on_sample({served_, ResidentKilobytes(), in_scenes, Object::LiveCount(), SceneManager::SceneCount(),
               Tweens::TotalActive()});
}

// ---- the scenes ----

void Child::MainMenu() { TapObject("MenuUI/PlayButton", 120); }

void Child::RateMe() { TapObject("RateMeScene/Background/Dialog/Close", 120); }

// The map's pulsing destination: the laboratory when every ingredient is in stock, the suggested
// mini-game when one is missing, the shop otherwise.
void Child::Map() {
    std::string target = "Map/NewShop";
    switch (game::DataBase::Status()) {
        case StatusGame::Cooking: target = "Map/PotionLaboratory"; break;
        // The enum's name doubles as the name of the object on the map, so the two must match for
        // the tap to find its target.
        case StatusGame::NeedIngridient: target = "Map/" + EnumName(game::MapController::LastPlayedGame()); break;
        default: break;
    }
    TapObject(target, 120);
}

void Child::Shop() {
    RectTransform* right = nullptr;
    auto* books = Books(right);
    // After the last order the shop is left alone; Frame only waits here for the books, to take
    // the final sample.
    if (orders_ > 0 && served_ >= orders_) return;

    // One of the three coins is tapped; the others collect themselves.
    if (coin_due_ && TapObject("Coins/CoinPref(Clone)", 20)) {
        // Cleared only after a tap was made; if no coin can be pressed yet, the look goes on to
        // the books and the coin stays due.
        coin_due_ = false;
        return;
    }
    // One page choice per order: the flag holds back further taps until an order is counted or the
    // scene changes.
    if (!books || page_tapped_) return;
    if (game::w9dr::Update::PageController* pages = books->LivePageController()) {
        if (!pages->Waiter) return;
        // Only the upper picture is compared with the needed sprite; the lower one is taken
        // whenever the upper does not match.
        Image* wanted = pages->UpImage && pages->UpImage->GetSprite() == pages->NeedSprite() ? pages->UpImage.Get()
                                                                                             : pages->DownImage.Get();
        if (wanted && Tap(wanted->GetGameObject(), 60)) page_tapped_ = true;
        return;
    }
    if (right) Tap(right->GetGameObject(), 30);
}

void Child::Laboratory() {
    game::CookingPotionController* lab = game::CookingPotionController::Instance();
    if (!lab) return;
    // Symbols come before the vat and the dragons. Only the front of the sequence is looked for,
    // read afresh at each look, and if no matching symbol can be tapped the laboratory's state
    // decides instead.
    if (game::SpellBookController* book = lab->SpellBook(); book && !book->DesiredSequence().empty()) {
        for (const Ref<game::MagicSymbol>& symbol : lab->_allMagicSymbols) {
            if (!symbol || symbol->symbolID() != book->DesiredSequence().front()) continue;
            if (symbol->collider() && symbol->collider()->Enabled() && Tap(symbol->GetGameObject(), 30)) return;
        }
    }
    switch (lab->stateOfLaboratory()) {
        case PotionLaboratoryState::PUT_INGRID_TO_VAT: {
            Transform* current = lab->CurrIngrid();
            auto from = current ? OnScreenPointOf(current->GetGameObject()) : std::nullopt;
            if (!from) return;
            // Taken once it rests on the tray.
            bool still = Vector2::Distance(*from, ingredient_at_) <= kStill;
            // Each look is compared with the one before, not with a fixed start. An ingredient
            // first seen far from the stored point gets 0, then 1, 2 and 3 on the next three looks
            // if it moves no more than 4 pixels each time, and is dragged on the third.
            ingredient_at_ = *from;
            ingredient_still_ = still ? ingredient_still_ + 1 : 0;
            if (ingredient_still_ < 3) return;
            Transform* vat = lab->_vatTransf.Get();
            auto to = vat ? app::PressPointOf(vat->GetGameObject(), true) : std::nullopt;
            if (!to) return;
            hands_.Drag(*from, *to);
            pause_ = 60;
            // The next ingredient has to prove its own rest before it is dragged.
            ingredient_still_ = 0;
            return;
        }
        case PotionLaboratoryState::TOUCH_TO_DRAGON:
            // The dragons' holder takes the taps.
            if (Transform* dragons = lab->_dragonHolder.Get())
                if (auto at = app::PressPointOf(dragons->GetGameObject(), true)) TapAt(*at, 10);
            return;
        default: return;
    }
}

// The logo panel's ingredients, each tapped when it comes on screen.
void Child::FieldFinder() {
    auto* finder = GameObject::FindObjectOfType<game::BaseFinderController>();
    if (!finder || !finder->CanFindItems()) return;
    for (game::SearchedIngredient* item : GameObject::FindObjectsOfType<game::SearchedIngredient>()) {
        GameObject* go = item->GetGameObject();
        // Other searched ingredients in the scene are passed over; only names holding the
        // kEmployed mark are candidates.
        if (go->Name().find(game::SearchedIngredient::kEmployed) == std::string::npos) continue;
        auto* type = game::BaseFinderController::GetFindTypeByEnum(go->Name(), finder->IngredientsToFind());
        // Skips kinds already found or at their target count, so no tap is spent on an ingredient
        // that is no longer needed.
        if (!type || type->ItemIsFound || type->currentFindingCount >= type->targetFindingCount) continue;
        if (auto at = OnScreenPointOf(go)) return TapAt(*at, 20);
    }
}

// The pumpkin nearest the basket is shot at; a dropped ingredient is tapped into the basket once.
void Child::PumpkinAttack() {
    for (GameObject* ingredient : GameObject::FindGameObjectsWithTag("Ingredient")) {
        // Ids are remembered only once the ingredient was on screen and tapped, so one still
        // outside the border is looked at again later.
        if (!ingredient->ActiveInHierarchy() || tapped_.count(ingredient->Id().index)) continue;
        if (auto at = OnScreenPointOf(ingredient)) {
            tapped_.insert(ingredient->Id().index);
            return TapAt(*at, 16);
        }
    }
    std::optional<Vector2> nearest;
    for (game::AngryPumpkin* pumpkin : GameObject::FindObjectsOfType<game::AngryPumpkin>()) {
        if (pumpkin->PumpkinState() != game::AngryPumpkinState::MOVE_TO_ATTACK_TARGET) continue;
        auto* body = pumpkin->GetGameObject()->GetComponentInChildren<Collider2D>();
        auto at = body ? OnScreenPointOf(body->GetGameObject()) : std::nullopt;
        // Nearest means the smallest x: of pumpkins at 900, 400 and 1200 the one at 400 is shot.
        if (at && (!nearest || at->x < nearest->x)) nearest = at;
    }
    if (nearest) TapAt(*nearest, 16);
}

// Once the suction spot is on, the finger stays down and follows a ghost on screen.
void Child::GhostHunt() {
    if (!GameObject::Find("RearSight")) return;
    // Where the finger rests when no ghost is on screen: (1056, 604.8) on a 1920 × 1080 screen.
    // The first ghost found on screen replaces it, not the closest.
    Vector2 target(Screen::Width() * 0.55f, Screen::Height() * 0.56f);
    for (game::Ghost* ghost : GameObject::FindObjectsOfType<game::Ghost>())
        if (auto at = app::PressPointOf(ghost->GetGameObject(), true); at && OnScreen(*at)) {
            target = *at;
            break;
        }
    if (finger_down_)
        hands_.Move(target);
    else
        hands_.Press(target);
    finger_down_ = true;
    finger_ = target;
}

// The end-of-game window: back to the map after a win, the game again after a loss.
bool Child::EndWindow() {
    // True for as long as the window is shown, which makes Frame skip the mini-game's own routine.
    if (!game::PopUpList::IsExist() || !game::PopUpList::Instance()->IsShown()) return false;
    if (finger_down_) ReleaseFinger();
    tapped_.clear();
    if (TapObject("PopUpMenu/Panel/WinMapButton", 120)) {
        // A window still up after the pause is tapped again, but game_ended_ keeps that from
        // counting as a second game.
        if (!game_ended_) ++games_won_;
        game_ended_ = true;
    } else if (TapObject("PopUpMenu/Panel/RestartButton", 120)) {
        if (!game_ended_) ++games_lost_;
        game_ended_ = true;
    }
    return true;
}

}  // namespace whole
