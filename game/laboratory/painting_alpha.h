#pragma once
// A sprite the child reveals by rubbing: on start the sprite's picture is copied into a texture of
// its own whose pixels all get the start opacity; while the pointer is held over the sprite every
// pixel within the brush radius of its path becomes opaque. Once more than the finishing share of
// the pixels is painted the box collider goes off and OnPaintingFinishedEvent is raised (by the
// segment walk only, so a single press that crosses the share raises nothing until the pointer
// moves). A pointer point mapping to texture pixel (0, 0) counts as no point.
//
// It needs a sprite renderer with a readable picture, a 2D collider (painting only while it is
// enabled) and a main camera; without the first it logs one error and stays idle.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/ui/scene_event.h"

namespace game {

class PaintingAlpha : public engine::Behaviour {
public:
    using OnElementsFound = engine::Action<>;

    PaintingAlpha() = default;
    PaintingAlpha(int paintingRadius, float alfaPercentForFinish, float startImageAlfa);

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    // Every pixel below opacity 1 becomes opaque (not counted); the texture is applied.
    void FillAllTexture();

    // Bound in the scene, or subscribed in code.
    engine::SceneEvent<> OnPaintingFinishedEvent;

    // ---- state, for the scene's tests ----
    engine::Texture2D* PaintedTexture() const { return _texture.get(); }
    int PaintedPixels() const { return _currentCountPixels; }
    int TexturePixels() const { return _countPixels; }

private:
    void CreateNewTexture();
    void SpriteSize();
    engine::Vector2 GetMousePositionOnTexture() const;
    static engine::Vector2 RotatePoint(engine::Vector2 center, engine::Vector2 point, float angle);
    void ChangeTexture();
    void FillCompoundPoints(engine::Vector2 from, engine::Vector2 to);
    void DrawPoint(engine::Vector2 center, int r);
    void DrawPointOutline(engine::Vector2 center, int r);
    void PaintPixel(int x, int y);
    bool Finished();

    int _paintingRadius = 30;
    float _alfaPercentForFinish = 0.4f;
    float _startImageAlfa = 0;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::unique_ptr<engine::Texture2D> _texture;
    std::unique_ptr<engine::Sprite> sprite_;
    engine::Vector2 _currentMouseClickPosition;
    engine::Vector2 _previousMouseClickPosition;
    float _left = 0, _right = 0, _top = 0, _bottom = 0;
    int _currentCountPixels = 0;
    int _countPixels = 0;
};

}  // namespace game
