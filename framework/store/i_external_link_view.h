#pragma once
// A scene element that leads out of the application (a link, a store button, a step that must not
// share the screen with the banner): shown only while no ordered view covers it.
namespace QLM {

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    // A static view sits at the bottom of the ordered views; any other goes on top.
    virtual bool IsStatic() const = 0;
    // Told whenever its own visibility changes.
    virtual void Show(bool visible) = 0;
};

}  // namespace QLM
