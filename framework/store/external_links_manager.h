#pragma once
// Registers external-link views as ordered views: a static one at order -1000, any other right
// above the current top, so the views below it (the banner) hide while it is registered.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "framework/services/i_ordered_view.h"
#include "framework/store/i_external_link_view.h"

namespace QLM {

class ExternalLinksManager {
public:
    static constexpr int kStaticOrder = -1000;

    // Wraps one link view as an ordered view. A view that is an engine object and is gone is no
    // longer told anything.
    class ExternalLinkOrderedView : public IOrderedView {
    public:
        explicit ExternalLinkOrderedView(IExternalLinkView* view);
        void OnVisibilityChanged(bool visible) override;
        IExternalLinkView* view = nullptr;
        bool IsGone() const;

    private:
        engine::ObjectId owner_;
    };

    static void AddLink(IExternalLinkView* externalLink);
    static void DeleteLink(IExternalLinkView* externalLink);
    // Forgets every wrapper (between tests, after the ordered views' reset).
    static void Reset() { Links().clear(); }

private:
    static std::vector<std::unique_ptr<ExternalLinkOrderedView>>& Links();
    // Unregisters the wrappers of views that are gone, so they stop hiding the views below.
    static void DropGone();
};

}  // namespace QLM
