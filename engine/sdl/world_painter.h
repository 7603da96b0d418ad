#pragma once
// Draws the world through every camera, in depth order: the camera's background, its renderers
// back to front as the draw list orders them (with the canvases the camera draws in their place
// among them: by sorting layer and order, a canvas before renderers of the same keys, as it lies
// behind them), then its lights as a tint.
//
// - Sprites: the picture on its quad (pose, scale, rotation, flips), tinted by the renderer's
//   colour; a missing picture is a labelled placeholder in a colour derived from its name. A
//   sprite piece shows its outline's part of the picture (of a placeholder: its colour).
// - Particles: soft point sprites. The model keeps only ages, so each particle's heading is
//   derived from its birth time: steady while it lives, different between particles.
// - Skeleton meshes: the sprite of each shown attachment at its bone, in slot order; a mesh
//   without a skeleton is a labelled placeholder over its bounds (the object's name).
// - Lights: point, spot and area lights as an additive glow of their colour over their range;
//   a directional light multiplies the camera's view by its colour.
#include <cstdint>
#include <unordered_map>

namespace engine {
class Camera;
class MeshRenderer;
class ParticleSystemRenderer;
class Renderer;
class SkeletonAnimation;
class SpritePieceRenderer;
class SpriteRenderer;
}  // namespace engine

namespace engine::sdl {

class CanvasPainter;
class Painter;

class WorldPainter {
public:
    WorldPainter(Painter& painter, CanvasPainter& canvases) : painter_(painter), canvases_(canvases) {}
    void Draw();

private:
    void DrawCamera(const Camera& camera);
    void DrawRenderer(const Camera& camera, Renderer& renderer);
    void DrawSprite(const Camera& camera, const SpriteRenderer& renderer);
    void DrawSpritePiece(const Camera& camera, const SpritePieceRenderer& renderer);
    void DrawParticles(const Camera& camera, const ParticleSystemRenderer& renderer);
    void DrawMesh(const Camera& camera, const MeshRenderer& renderer);
    void DrawSkeleton(const Camera& camera, const SkeletonAnimation& skeleton);
    void DrawLights(const Camera& camera);

    struct ParticleClock {
        double seconds = 0;
        long frame = 0;
    };

    Painter& painter_;
    CanvasPainter& canvases_;
    std::unordered_map<std::uint64_t, ParticleClock> particle_clocks_;
    long frame_ = 0;
};

}  // namespace engine::sdl
