/*
 * Lets the player rub away a picture drawn over the scene. Enable checks the sprite and passes its
 * texture and size to Init, which makes a private copy and works out where it lies on the screen.
 * While the button is held, Update maps the pointer to a texture pixel, EraseDisc clears a disc
 * around it and the running count of clear pixels decides when to finish. OnGUI draws the same
 * copy, so changes show once they are applied. GUI positions count y from the top and the pointer
 * from the bottom, so the mapping flips y.
 */
#include "game/laboratory/erase_image.h"

#include <cmath>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/gui.h"

namespace game {

namespace {

const engine::Vector3 kRubbishFrom(-20, 0, 0);
const engine::Vector3 kRubbishTo(7, 0, 0);
constexpr float kRubbishSeconds = 1;
constexpr float kErased = 0.1f;  // opacity at or below which a pixel counts as erased
// The cover is drawn a tenth larger than the size it is given: 200 pixels become 220.
constexpr float kCoverMargin = 1.1f;

}  // namespace

void EraseImage::Reflect(engine::FieldVisitor& f) {
    f("rubbish", rubbish);
    f("useCenterPosition", useCenterPosition);
    f("radius", radius);
    f("erasePercent", erasePercent);
    f("OnFinish", OnFinish);
    f.Method("Enable", &EraseImage::Enable);
}

// Arms the eraser again after a finished run; Enable alone does not set isErase.
void EraseImage::OnEnable() {
    isErase = true;
    transparentPixelCount = 0;
}

void EraseImage::Enable() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    engine::Sprite* sprite = renderer ? renderer->GetSprite() : nullptr;
    engine::Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
    if (!texture || !texture->IsReadable()) {
        engine::Debug::LogError("EraseImage on '" + GetGameObject()->Name() +
                                "' needs a sprite renderer with a readable picture");
        return;
    }
    // Hidden only after the checks, so a failed Enable leaves the sprite visible.
    renderer->SetEnabled(false);
    engine::Vector3 scale = GetTransform()->LocalScale();
    engine::Vector2 pixels(sprite->GetRect().width, sprite->GetRect().height);
    std::ostringstream line;
    line << scale << ' ' << pixels;
    engine::Debug::Log(line.str());
    // Half the scaled sprite size is used. A 400 by 300 sprite at scale 1 gives 200 by 150, which
    // Init enlarges to 220 by 165.
    engine::Vector2 size = engine::Vector2(pixels.x * scale.x, pixels.y * scale.y) / 2;
    Init(texture, {}, size);
}

void EraseImage::Init(engine::Texture2D* texture, engine::Vector2, engine::Vector2 size) {
    ShowRubble();
    tempTexture = CopyTexture(texture);
    if (!tempTexture) return;
    sizeRect = size * kCoverMargin;
    const float screen_w = static_cast<float>(engine::Screen::Width());
    const float screen_h = static_cast<float>(engine::Screen::Height());
    if (useCenterPosition) {
        startRect = {static_cast<float>(engine::Screen::Width() / 2) - sizeRect.x * 0.5f,
                     static_cast<float>(engine::Screen::Height() / 2) - sizeRect.y * 0.5f};
    } else {
        engine::Camera* camera = engine::Camera::Main();
        engine::Vector3 s = camera ? camera->WorldToScreenPoint(GetTransform()->Position())
                                   : engine::Vector3(screen_w / 2, screen_h / 2, 0);
        // The screen point counts y from the bottom, the GUI from the top. With a height of 1080,
        // a point at y 300 and a cover 165 high, the top edge is 1080 - 300 - 82.5 = 697.5.
        startRect = {s.x - sizeRect.x * 0.5f, screen_h - s.y - sizeRect.y * 0.5f};
    }
    isDraw = true;
    _xEnd = static_cast<int>(startRect.x + sizeRect.x);
    // Lower edge of the cover in pointer coordinates, counted from the bottom: 1080 - 697.5 - 165
    // is cut to 217. Update therefore uses it as the lower limit for y.
    _yEnd = static_cast<int>(screen_h - startRect.y - sizeRect.y);
    // Texture pixels per screen pixel, so a picture 400 wide on a cover 220 wide gives about 1.82.
    kX = static_cast<float>(tempTexture->Width()) / sizeRect.x;
    kY = static_cast<float>(tempTexture->Height()) / sizeRect.y;
    textureSquare = static_cast<float>(tempTexture->Height()) * static_cast<float>(tempTexture->Width());
    // Counted afresh, so a second Enable does not count the clear pixels twice.
    transparentPixelCount = 0;
    for (const engine::Color32& c : tempTexture->Data())
        if (c.a == 0) ++transparentPixelCount;
}

void EraseImage::ShowRubble() {
    engine::GameObject* eraser = rubbish.Get();
    if (!eraser) return;
    eraser->SetActive(true);
    eraser->GetTransform()->SetPosition(kRubbishFrom);
    engine::Tweens::Move(eraser->GetTransform(), kRubbishTo, kRubbishSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(this);
}

std::unique_ptr<engine::Texture2D> EraseImage::CopyTexture(engine::Texture2D* texture) {
    if (!texture || !texture->IsReadable()) {
        engine::Debug::LogError("EraseImage.CopyTexture: the picture is not readable");
        return nullptr;
    }
    auto copy = std::make_unique<engine::Texture2D>(texture->Width(), texture->Height());
    copy->SetName(texture->Name());
    // Erasing writes to this copy, so the source picture keeps its pixels and can be used for a
    // new cover.
    copy->SetPixels32(texture->GetPixels32());
    copy->Apply();
    return copy;
}

// Meaningful only after Init has set textureSquare; 6100 clear pixels out of 10000 give 61.
float EraseImage::GetTransparentPercent() const { return transparentPixelCount / textureSquare * 100; }

void EraseImage::Update() {
    if (!engine::Input::GetMouseButton(0) || !isErase) return;
    engine::Vector3 p = engine::Input::MousePosition();
    const int tx = static_cast<int>(p.x), ty = static_cast<int>(p.y);
    // The eraser follows the pointer even before there is a cover, because the check for the
    // texture comes later.
    if (engine::GameObject* eraser = rubbish.Get())
        if (engine::Camera* camera = engine::Camera::Main())
            eraser->GetTransform()->SetPosition(camera->ScreenToWorldPoint({p.x, p.y, 0}) +
                                                engine::Vector3(0, 0, 10));
    // Before Enable there is no cover to erase.
    if (!tempTexture) return;
    const float screen_h = static_cast<float>(engine::Screen::Height());
    if (startRect.x < static_cast<float>(tx) && tx <= _xEnd && _yEnd < ty &&
        static_cast<float>(ty) < screen_h - startRect.y) {
        int x = static_cast<int>(kX * static_cast<float>(tx - static_cast<int>(startRect.x)));
        // Row 0 lies at the bottom edge. With the numbers from Init, a pointer at y 300 gives 300
        // - 1080 + 862 = 82 screen pixels, and times 300 / 165 that is row 149, the middle of a
        // picture 300 high.
        int y = static_cast<int>(kY * (static_cast<float>(ty) - screen_h +
                                       static_cast<float>(static_cast<int>(startRect.y + sizeRect.y))));
        EraseDisc(x, y, radius);
    }
    if (erasePercent < transparentPixelCount / textureSquare * 100) {
        // Both flags drop before the event is raised, so handlers find the cover finished, and the
        // next Update returns at its first line instead of raising it again.
        isDraw = false;
        isErase = false;
        OnFinish.Invoke();
    }
}

// The radius is in texture pixels, not screen pixels. A pixel at offset 12 and 16 is exactly 20
// away and stays when the radius is 20.
void EraseImage::EraseDisc(int x, int y, int r) {
    const int w = tempTexture->Width(), h = tempTexture->Height();
    for (int i = x - r; i <= x + r; ++i) {
        if (i < 0 || i >= w) continue;
        for (int j = y - r; j <= y + r; ++j) {
            if (j < 0 || j >= h) continue;
            // Skipping pixels that are already clear keeps overlapping discs from counting them
            // twice.
            if (tempTexture->GetPixel(i, j).a <= kErased) continue;
            if ((i - x) * (i - x) + (j - y) * (j - y) >= r * r) continue;
            ++transparentPixelCount;
            tempTexture->SetPixel(i, j, transparentColor);
        }
    }
    // Applied once after the loops, not per pixel, since each call hands the whole texture over
    // for drawing.
    tempTexture->Apply();
}

void EraseImage::OnGUI() {
    if (!isDraw || !tempTexture) return;
    engine::GUI::DrawTexture(engine::Rect(startRect.x, startRect.y, sizeRect.x, sizeRect.y), tempTexture.get(),
                             engine::ScaleMode::StretchToFill);
}

}  // namespace game
