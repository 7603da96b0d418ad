/*
 * Chooses which sprite an image shows and derives its natural size in canvas units from that
 * sprite's pixels. The preferred sizes and SetNativeSize all go through ActiveSprite and
 * UnitsPerPixel, so an override sprite changes them as well.
 */
#include "engine/ui/image.h"

#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::Reflect(FieldVisitor& f) {
    Graphic::Reflect(f);
    f("sprite", sprite_);
    f("type", type_);
    f("preserveAspect", preserve_aspect_);
    f("fillCenter", fill_center_);
    f("fillMethod", fill_method_);
    f("fillAmount", fill_amount_);
    f("fillClockwise", fill_clockwise_);
    f("fillOrigin", fill_origin_);
    // Loading writes the field directly, bypassing SetFillAmount, so the range has to be enforced
    // here.
    if (f.GetMode() == FieldVisitor::Mode::Load) fill_amount_ = Mathf::Clamp01(fill_amount_);
    f.Method("SetFillAmount", &Image::SetFillAmount);
}

Sprite* Image::GetSprite() const { return sprite_.Get(); }
void Image::SetSprite(Sprite* sprite) { sprite_ = sprite; }
Sprite* Image::OverrideSprite() const { return override_sprite_.Get(); }
void Image::SetOverrideSprite(Sprite* sprite) { override_sprite_ = sprite; }

Sprite* Image::ActiveSprite() const {
    if (Sprite* s = override_sprite_.Get()) return s;
    return sprite_.Get();
}

float Image::UnitsPerPixel() const {
    Sprite* s = ActiveSprite();
    Canvas* canvas = GetCanvas();
    float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    // A reference of 100 and a sprite density of 50 give 2 units per pixel, so a sprite 64 pixels
    // wide prefers 128. The density test avoids dividing by zero.
    return s && s->PixelsPerUnit() > 0 ? reference / s->PixelsPerUnit() : 1.0f;
}

float Image::PreferredWidth() const {
    Sprite* s = ActiveSprite();
    return s ? s->GetRect().width * UnitsPerPixel() : 0;
}

float Image::PreferredHeight() const {
    Sprite* s = ActiveSprite();
    return s ? s->GetRect().height * UnitsPerPixel() : 0;
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !ActiveSprite()) return;
    // Bringing the anchors together first makes the size delta the full size instead of an
    // addition to a stretched span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

}  // namespace engine
