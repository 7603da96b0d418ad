#pragma once
// A scene button shown only on Android while an update of the application is pending; a click
// opens this application's store page.
#include <string>

#include "framework/ui/pointer_click_base.h"

namespace QLM {

class UpdateAppButton : public PointerClickBase {
public:
    void Awake() override;
    void OnDestroy() override;
    void Click(engine::PointerEventData& eventData) override;

private:
    void OnVersionChecked(const std::string& version);
};

}  // namespace QLM
