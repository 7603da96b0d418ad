/*
 * Exposes the element's settings to a field visitor under fixed names; stored data is matched by
 * these strings, so renaming a member is harmless but changing a string is not.
 */
#include "engine/ui/layout_element.h"

#include "engine/data/reflect.h"

namespace engine {

void LayoutElement::Reflect(FieldVisitor& f) {
    f("ignoreLayout", ignore_layout_);
    f("minWidth", min_width_);
    f("minHeight", min_height_);
    f("preferredWidth", preferred_width_);
    f("preferredHeight", preferred_height_);
    f("flexibleWidth", flexible_width_);
    f("flexibleHeight", flexible_height_);
    f("layoutPriority", priority_);
}

}  // namespace engine
