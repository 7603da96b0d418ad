#include "engine/ui/image.h"

#include "engine/data/reflect.h"

namespace engine {

void Image::Reflect(FieldVisitor& f) {
    Graphic::Reflect(f);
    f("type", type_);
    f("preserveAspect", preserve_aspect_);
    f("fillCenter", fill_center_);
    f("fillMethod", fill_method_);
    f("fillAmount", fill_amount_);
    f("fillClockwise", fill_clockwise_);
    f("fillOrigin", fill_origin_);
    if (f.GetMode() == FieldVisitor::Mode::Load) fill_amount_ = Mathf::Clamp01(fill_amount_);
    f.Method("SetFillAmount", &Image::SetFillAmount);
}

float Image::PreferredWidth() const { return 0; }
float Image::PreferredHeight() const { return 0; }

}  // namespace engine
