#pragma once
// The 2D physics world: gravity, overlap queries and the frame step.
//
// Queries see colliders where the last physics phase (or SyncTransforms) put them; a collider
// enabled since then is seen where it was enabled. Only colliders enabled on active objects (and
// on simulated bodies) are hit. Results run from the lowest z to the highest, ties in creation
// order; the single-result forms return the first.
#include <limits>
#include <vector>

#include "engine/core/vector.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kIgnoreRaycastLayer = 2;

    static Vector2 Gravity();
    static void SetGravity(const Vector2& gravity);
    // Triggers are hit by queries unless this is off.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // With auto sync on, every query syncs transforms first.
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool on);

    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = kAllLayers,
                                    float minDepth = -std::numeric_limits<float>::infinity(),
                                    float maxDepth = std::numeric_limits<float>::infinity());
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = kAllLayers,
                                                    float minDepth = -std::numeric_limits<float>::infinity(),
                                                    float maxDepth = std::numeric_limits<float>::infinity());
    static Collider2D* OverlapCircle(const Vector2& center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& center, float radius, int layerMask = kAllLayers);
    // `angle` in degrees.
    static Collider2D* OverlapBox(const Vector2& center, const Vector2& size, float angle, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(const Vector2& center, const Vector2& size, float angle,
                                                  int layerMask = kAllLayers);

    // Moves every body and static collider to its transform now.
    static void SyncTransforms();
    // The frame's physics phase: sync, step by `deltaTime`, write dynamic bodies back, then the
    // trigger pass.
    static void Simulate(float deltaTime);
    // The default gravity and settings again (between tests); bodies and colliders go with their
    // objects.
    static void Reset();
};

}  // namespace engine
