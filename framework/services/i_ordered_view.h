#pragma once
// A view in the ordered stack (message boxes, dialogue links, the banner): told whether it may show.
namespace QLM {

class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

}  // namespace QLM
