#pragma once
// A scratch-off cover: Enable hides the sprite and draws a copy of its picture on the GUI layer
// over the scene (over the object, or in the middle of the screen), the eraser object slides in
// and follows the held finger, and the pixels under it turn transparent. Above `erasePercent`
// percent of transparent pixels the cover is no longer drawn, erasing stops and OnFinish is raised.
//
// The erased disc is clipped to the picture: pixels beyond its edges are neither written nor
// counted. Pixels at opacity 0.1 or less count as erased already, and only those at exactly 0
// are counted when the cover is made; Enable again restarts that count. Without a sprite whose
// picture is readable, Enable logs one error and shows nothing.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/render/texture2d.h"
#include "engine/ui/scene_event.h"

namespace game {

class EraseImage : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

    // Shows the cover (bound in the scene).
    void Enable();
    // Prepares the cover from the picture at that on-screen size in pixels; the position is unused.
    void Init(engine::Texture2D* texture, engine::Vector2 position, engine::Vector2 size);
    float GetTransparentPercent() const;
    // A new texture of the same size and 32-bit colours, applied; null (logged) for an unreadable one.
    static std::unique_ptr<engine::Texture2D> CopyTexture(engine::Texture2D* texture);

    // Bound in the scene, or subscribed in code.
    engine::SceneEvent<> OnFinish;

    engine::Ref<engine::GameObject> rubbish;
    bool useCenterPosition = false;
    int radius = 20;
    float erasePercent = 60;

    // ---- state, for the scene's tests ----
    engine::Texture2D* Cover() const { return tempTexture.get(); }
    bool IsDrawn() const { return isDraw; }
    float TransparentPixels() const { return transparentPixelCount; }
    engine::Vector2 StartRect() const { return startRect; }
    engine::Vector2 SizeRect() const { return sizeRect; }

private:
    void ShowRubble();
    void EraseDisc(int x, int y, int r);

    std::unique_ptr<engine::Texture2D> tempTexture;
    engine::Color transparentColor{1, 1, 1, 0};
    bool isDraw = false;
    bool isErase = true;
    engine::Vector2 startRect;
    engine::Vector2 sizeRect;
    int _xEnd = 0;
    int _yEnd = 0;
    float kX = 0;
    float kY = 0;
    float transparentPixelCount = 0;
    float textureSquare = 0;
};

}  // namespace game
