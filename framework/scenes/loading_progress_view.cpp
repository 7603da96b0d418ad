/*
 * Ties the subscription to the enabled state; emptying the view first clears whatever an earlier
 * transition left showing.
 */
#include "framework/scenes/loading_progress_view.h"

#include "framework/scenes/scene_loader_base.h"

namespace QLM {

void LoadingProgressView::OnEnable() {
    ShowEmpty();
    SceneLoaderBase::OnLoadProgressChange += engine::Action<float>(this, &LoadingProgressView::ShowProgress);
}

void LoadingProgressView::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange -= engine::Action<float>(this, &LoadingProgressView::ShowProgress);
}

}  // namespace QLM
