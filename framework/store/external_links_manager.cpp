/*
 * Keeps one owned wrapper per link view and registers it with OrderedViewsManager, which holds raw
 * pointers to the wrappers. Visibility changes arrive at the wrapper and are passed on to the view
 * unless its engine object is gone. Both adding and deleting also sweep out wrappers whose view
 * has disappeared.
 */
#include "framework/store/external_links_manager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "framework/services/ordered_views_manager.h"

namespace QLM {

ExternalLinksManager::ExternalLinkOrderedView::ExternalLinkOrderedView(IExternalLinkView* v) : view(v) {
    // The id is kept because the raw pointer cannot tell whether the object still exists. A view
    // that is not an engine object has no id and counts as present until it is deleted.
    if (auto* obj = dynamic_cast<engine::Object*>(v)) owner_ = obj->Id();
}

bool ExternalLinksManager::ExternalLinkOrderedView::IsGone() const {
    return owner_ && !engine::Object::Resolve(owner_);
}

void ExternalLinksManager::ExternalLinkOrderedView::OnVisibilityChanged(bool visible) {
    if (!IsGone()) view->Show(visible);
}

std::vector<std::unique_ptr<ExternalLinksManager::ExternalLinkOrderedView>>& ExternalLinksManager::Links() {
    static std::vector<std::unique_ptr<ExternalLinkOrderedView>> links;
    return links;
}

void ExternalLinksManager::DropGone() {
    auto& links = Links();
    // Walks backwards so that an erase does not shift entries still to be visited.
    for (size_t i = links.size(); i-- > 0;) {
        if (!links[i]->IsGone()) continue;
        // Moving the wrapper out first keeps it alive through RemoveView, although the list no
        // longer contains it.
        std::unique_ptr<ExternalLinkOrderedView> gone = std::move(links[i]);
        links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
        OrderedViewsManager::RemoveView(gone.get());
    }
}

void ExternalLinksManager::AddLink(IExternalLinkView* externalLink) {
    if (!externalLink) {
        engine::Debug::LogError("ExternalLink Views: You trying add is NULL");
        return;
    }
    // Must run before the search: a new view can occupy the address of a destroyed one and would
    // otherwise match its stale wrapper.
    DropGone();
    auto& links = Links();
    auto it = std::find_if(links.begin(), links.end(), [&](const auto& w) { return w->view == externalLink; });
    ExternalLinkOrderedView* wrapper = nullptr;
    if (it != links.end()) {
        wrapper = it->get();
    } else {
        // The list holds pointers, so the wrapper's address stays valid for OrderedViewsManager
        // when the vector grows.
        links.push_back(std::make_unique<ExternalLinkOrderedView>(externalLink));
        wrapper = links.back().get();
    }
    OrderedViewsManager::AddView(wrapper, externalLink->IsStatic() ? kStaticOrder : 0);
}

void ExternalLinksManager::DeleteLink(IExternalLinkView* externalLink) {
    if (!externalLink) {
        engine::Debug::LogError("ExternalLink Views: You trying delete is NULL");
        return;
    }
    auto& links = Links();
    auto it = std::find_if(links.begin(), links.end(), [&](const auto& w) { return w->view == externalLink; });
    if (it != links.end()) {
        std::unique_ptr<ExternalLinkOrderedView> wrapper = std::move(*it);
        links.erase(it);
        OrderedViewsManager::RemoveView(wrapper.get());
    }
    DropGone();
}

}  // namespace QLM
