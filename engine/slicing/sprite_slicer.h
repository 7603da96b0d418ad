#pragma once
// Cuts sprites along a world segment into convex pieces.
//
// A sliceable sprite (sliceable.h) is cut when the segment crosses it from edge to edge, both
// ends outside or on its outline; a segment that ends inside, only touches an edge or runs along
// one cuts nothing. The cut leaves two piece objects beside the sprite (same parent, local pose,
// layer, sorting and tint), each with a SpritePieceRenderer showing its part of the picture, a
// PolygonCollider2D of its outline and a kinematic Rigidbody2D. Pieces are not sliceable.
//
// Geometry works in fractions of the sprite's picture, through the renderer's world corners, so
// scale, rotation and flips cut where the picture is seen; the z of the segment is ignored.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"

namespace engine {

struct SpriteSliceResult {
    std::string originalName;
    // Null once the cut sprite is destroyed.
    Ref<GameObject> original;
    std::vector<Ref<GameObject>> pieces;
};

class SpriteSlicer {
public:
    // Cuts every sliceable sprite the segment crosses and appends one result per cut sprite.
    // With `destroySlicedSprites` each cut sprite is deactivated at once (no later cut or query in
    // the frame finds it) and destroyed at the end of the frame.
    static void SliceAllSprites(Vector2 start, Vector2 end, bool destroySlicedSprites,
                                std::vector<SpriteSliceResult>& results);

    // Splits a convex counter-clockwise outline by the segment a–b into the part left of it and
    // the part right of it (both counter-clockwise); false, with both left empty, unless the
    // segment crosses the outline from edge to edge and each part has an area.
    static bool SplitOutline(const std::vector<Vector2>& outline, Vector2 a, Vector2 b, std::vector<Vector2>& left,
                             std::vector<Vector2>& right);
};

}  // namespace engine
