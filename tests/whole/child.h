#pragma once
// A child playing the game: before every frame it looks at the scene in front of it and moves its
// hands as a child would. It starts at the main menu of a fresh game, takes the map's suggestion,
// serves the shop's orders (the right book, the right page, a coin), brews in the laboratory (every
// ingredient dragged into the vat, the dragons tapped awake, the book's melody repeated), wins the
// mini-games the map sends it to when an ingredient runs out, and waits out the interstitials and
// closes the rate-me dialogue. It reads the game's state only to know where to put its finger.
//
// After every served order, once the next customer's books are up, it takes a sample of what the
// process holds: the moment is the same in every cycle of the 46 orders.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/core/vector.h"
#include "hands.h"

namespace app {
class FrameDriver;
}
namespace engine {
class GameObject;
}

namespace whole {

struct Sample {
    int order = 0;  // orders served so far
    long rss_kb = 0;
    // The game objects in the scenes, inactive ones too. Their components are not compared: an
    // audio group's pool adds a source whenever more sounds than ever play at once.
    int objects = 0;
    int engine_objects = 0;  // every live engine object, the cached assets too
    int scenes = 0;
    int tweens = 0;
};

// The resident memory of this process.
long ResidentKilobytes();

class Child {
public:
    // Plays until `orders` orders are served and sampled; 0 plays on for ever.
    explicit Child(int orders) : orders_(orders) {}

    // Before each frame. False when the child is done, or stuck (then Stuck() says where).
    bool Frame(app::FrameDriver& driver);
    const std::string& Stuck() const { return stuck_; }
    int Served() const { return served_; }
    int GamesWon() const { return games_won_; }
    int GamesLost() const { return games_lost_; }

    std::function<void(const Sample&)> on_sample;

private:
    // One scene's moves; each may start a gesture and set a pause before the next look.
    void MainMenu();
    void Map();
    void Shop();
    void Laboratory();
    void FieldFinder();
    void PumpkinAttack();
    void GhostHunt();
    bool EndWindow();
    void RateMe();

    bool TapObject(const std::string& path, int pause);
    bool Tap(engine::GameObject* go, int pause);
    void TapAt(engine::Vector2 at, int pause);
    void ReleaseFinger();
    void CountOrders();
    void TakeSample();

    app::Hands hands_;
    int orders_;
    int served_ = 0;
    int cursor_ = -1;
    bool sample_due_ = false;
    long frame_ = 0;
    long served_at_ = 0;  // the frame of the last served order
    std::string scene_;
    long scene_frames_ = 0;
    int pause_ = 0;  // frames before the next look
    bool page_tapped_ = false;
    bool coin_due_ = false;
    std::set<std::uint32_t> tapped_;  // dropped ingredients already tapped in this game
    bool finger_down_ = false;
    bool game_ended_ = false;  // the end window of this game was answered
    int games_won_ = 0;
    int games_lost_ = 0;
    engine::Vector2 finger_;
    long ingredient_still_ = 0;  // frames the current ingredient has not moved
    engine::Vector2 ingredient_at_;
    std::string stuck_;
};

}  // namespace whole
