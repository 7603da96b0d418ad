#pragma once
// The ghost hunt, "GhostsCollection": the heroine walks with her vacuum cleaner over an endlessly
// scrolling night field while ghosts fly across the screen from one side to the other. A ghost
// that stays 1 s in the cleaner's suction spot is caught and scores a point on the score bar; ten
// points before the 40 s dial runs out win, a dial that runs out first loses. Either way the game
// waits until every ghost still on screen is caught or gone, then slides the dial and the bar away
// and opens the end-of-game window.
//
// One end routine runs: a bar that fills before the window opens makes the game won (a catch
// while a lost game waits for its last ghosts counts), and a win never turns into a loss.
// Bad scene data is a logged error and play goes on: a spawn with no waypoint on the wanted side,
// no template, or no controller on the object tagged "scripts" is skipped.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/minigames/ghost_hunt/ghost_waypoint.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class EndlessFieldController;

class GhostsCollectionController : public engine::Behaviour {
public:
    // The ghosts find the hunt on the object with this tag.
    static constexpr const char* kScriptsTag = "scripts";
    static constexpr int kPointsToWin = 10;
    static constexpr int kHuntSeconds = 40;
    static constexpr const char* kBriefingLine = "kx-67";

    void Reflect(engine::FieldVisitor& f) override;
    // The set-up: the dial, the score bar and the end window ready; the field laid out.
    void Awake() override;
    // The heroine walks, ghosts come, the briefing follows.
    void Start() override;
    void OnDestroy() override;

    // --- the steps, invoked by name and by the dial and the bar ---
    void ShowProgressBar();
    void SpawnGhost();
    // One of the waypoints on that side, drawn uniformly; −1 when there is none.
    int GetRandomWaypointAtSide(GhostWaypointScreenSide side) const;
    void MaxPointsReachedHandler();
    void EndLevel();
    engine::Routine EndLevelCoroutine(bool winThisGame);
    // Bound in the heroine's animation data.
    void SetWembiAnimationSpeed(float value);

    bool WinThisGame() const { return _winThisGame; }
    bool IsEnding() const { return ending_.IsRunning(); }

    // Ghosts alive: each created ghost adds one, each one caught or flown off takes one.
    int ghostsCount = 0;

private:
    void OpenBriefing();
    void StartEnding();
    void Keep(engine::Tween tween);

    engine::Ref<EndlessFieldController> _bgController;
    engine::Ref<engine::GameObject> rearSight;
    engine::Ref<engine::Animator> wembiAnimator;
    std::vector<engine::Ref<engine::GameObject>> ghostPrefabs;
    float ghostCooldown = 2;
    std::vector<engine::Ref<GhostWaypoint>> waypoints;

    bool _winThisGame = false;
    std::vector<engine::Tween> _destroyableTweens;
    engine::Coroutine ending_;
    bool windowOpened_ = false;
};

}  // namespace game
