/*
 * Decides at creation whether the button stays visible. On Android a known update leaves it
 * active; otherwise it hides itself and lets the version check bring it back. On other platforms
 * it hides without subscribing.
 */
#include "framework/store/update_app_button.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "framework/services/const_settings.h"
#include "framework/services/utils.h"
#include "framework/store/check_version_module.h"

namespace QLM {

void UpdateAppButton::Awake() {
    PointerClickBase::Awake();
    if (Utils::GetTargetPlatform() == engine::RuntimePlatform::Android) {
        if (CheckVersionModule::IsAvailableUpdateApp()) return;
        // The subscription lasts from here to OnDestroy and is not tied to the active state,
        // because the hidden object has to hear the check that shows it.
        CheckVersionModule::OnVersionChecked() +=
            engine::Action<const std::string&>(this, &UpdateAppButton::OnVersionChecked);
    }
    GetGameObject()->SetActive(false);
}

void UpdateAppButton::OnDestroy() {
    CheckVersionModule::OnVersionChecked() -=
        engine::Action<const std::string&>(this, &UpdateAppButton::OnVersionChecked);
}

void UpdateAppButton::OnVersionChecked(const std::string& /*version*/) {
    if (CheckVersionModule::IsAvailableUpdateApp()) GetGameObject()->SetActive(true);
}

void UpdateAppButton::Click(engine::PointerEventData& /*eventData*/) {
    engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL());
}

}  // namespace QLM
