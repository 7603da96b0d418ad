/*
 * Stretches its rectangle by moving the maximum anchor: 0.25 puts the right edge at a quarter of
 * the parent's width.
 */
#include "framework/scenes/loading_progress_rect.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace QLM {

void LoadingProgressRect::Awake() { transform = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void LoadingProgressRect::ShowProgress(float progress) {
    if (engine::RectTransform* rect = transform.Get()) rect->SetAnchorMax(engine::Vector2(progress, 1));
}

}  // namespace QLM
