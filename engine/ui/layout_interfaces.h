#pragma once
// The layout protocol. Elements report minimum, preferred and flexible sizes per axis (computed
// in CalculateLayoutInput…, children before parents); controllers then set sizes and positions
// (parents before children), first along the horizontal axis, then the vertical one, because a
// height may depend on a width (wrapped text).
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // A negative value means "not given": another element of the object decides.
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // The element with the highest priority that gives a value wins.
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places its children.
class ILayoutGroup : public ILayoutController {};
// Sizes its own rect.
class ILayoutSelfController : public ILayoutController {};

// An element its parent's layout group leaves alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
