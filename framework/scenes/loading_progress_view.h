#pragma once
// Base of the loading UI's progress components: while enabled it shows every load-progress report
// of the switcher, starting from the empty state when it is enabled.
#include "engine/core/behaviour.h"

namespace QLM {

class LoadingProgressView : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void ShowProgress(float progress) = 0;
    // What shows before the first report.
    virtual void ShowEmpty() { ShowProgress(0); }
};

}  // namespace QLM
