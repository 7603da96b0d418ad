/*
 * Ties a scene element's enabled state to its registration with ExternalLinksManager. The
 * manager's wrapper answers through Show, which turns each visibility change into one of the two
 * scene events.
 */
#include "framework/store/external_link_component.h"

#include "engine/data/reflect.h"
#include "framework/store/external_links_manager.h"

namespace QLM {

void ExternalLinkComponent::Reflect(engine::FieldVisitor& f) {
    f("is_static", is_static);
    f("OnExternalLinkShow", OnExternalLinkShow);
    f("OnExternalLinkHide", OnExternalLinkHide);
    f.Method("CreateLink", &ExternalLinkComponent::CreateLink);
    f.Method("DestroyLink", &ExternalLinkComponent::DestroyLink);
}

void ExternalLinkComponent::OnEnable() { CreateLink(); }

void ExternalLinkComponent::OnDisable() { DestroyLink(); }

void ExternalLinkComponent::CreateLink() { ExternalLinksManager::AddLink(this); }

// Calling this without a registered link changes nothing for this element, since DeleteLink skips
// a view it has no wrapper for.
void ExternalLinkComponent::DestroyLink() { ExternalLinksManager::DeleteLink(this); }

void ExternalLinkComponent::Show(bool param) {
    if (param)
        OnExternalLinkShow.Invoke();
    else
        OnExternalLinkHide.Invoke();
}

}  // namespace QLM
