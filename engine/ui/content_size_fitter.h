#pragma once
// Sizes its own rect to its content: the minimum or the preferred size its layout elements
// report (a text's text, a layout group's children), per axis.
#include "engine/core/behaviour.h"
#include "engine/data/enum_info.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m) { fit_[0] = m; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m) { fit_[1] = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

template <>
struct EnumInfo<ContentSizeFitter::FitMode> {
    static constexpr EnumEntry<ContentSizeFitter::FitMode> entries[] = {
        {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {ContentSizeFitter::FitMode::MinSize, "MinSize"},
        {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}};
};

}  // namespace engine
