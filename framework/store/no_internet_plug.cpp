/*
 * Polls reachability and switches the plug object to match. The handle in `action` doubles as the
 * sign that polling is on: OnEnable sets it, OnDisable clears it, and OnPointerDown ignores
 * presses without it.
 */
#include "framework/store/no_internet_plug.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/platform/application.h"
#include "engine/ui/event_system.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/settings/qlm_settings.h"

namespace QLM {

namespace {
bool Offline() { return engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable; }
}  // namespace

void NoInternetPlug::Reflect(engine::FieldVisitor& f) {
    f("plug", plug);
    f("forAssetBundlesOnly", forAssetBundlesOnly);
}

void NoInternetPlug::OnEnable() {
    // Leaving here keeps the plug in its scene state and `action` unset, so presses are ignored
    // too.
    if (forAssetBundlesOnly && !QLMSettings::AllowedAssetBundles()) return;
    // Sets the plug at once, without depending on when the first repeated call comes.
    Refresh();
    action =
        DelayedCallHandler::InvokeRepeating(this, engine::Action<>(this, &NoInternetPlug::Refresh), kRefreshInterval);
}

void NoInternetPlug::OnDisable() {
    CoroutineHandler::Stop(action);
    action = {};
}

void NoInternetPlug::OnPointerDown(engine::PointerEventData& /*data*/) {
    if (!action.IsRunning() || !Offline()) return;
    if (engine::EventSystem* events = engine::EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
}

void NoInternetPlug::Refresh() {
    if (plug) plug->SetActive(Offline());
}

}  // namespace QLM
