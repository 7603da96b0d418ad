/*
 * Turns a click into an open-address call, choosing between the component's own address and the
 * configured default at that moment.
 */
#include "framework/store/open_url.h"

#include "engine/data/reflect.h"
#include "engine/platform/application.h"
#include "framework/settings/framework_config.h"

namespace QLM {

void OpenURL::Reflect(engine::FieldVisitor& f) {
    PointerClickBase::Reflect(f);
    f("URL", URL);
}

void OpenURL::Click(engine::PointerEventData& /*eventData*/) {
    engine::Application::OpenURL(URL.empty() ? FrameworkConfig::Get().open_url_default : URL);
}

}  // namespace QLM
