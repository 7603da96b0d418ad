/*
 * Steps a wait for the network and keeps its prompt in line with the current reachability.
 * MoveNext tests in order for an acceptable network, the caller's reason to give up, a change of
 * state and permission to prompt, and only then lets ShowPrompt open a panel, which HideMessage
 * closes. The Wi-Fi-only choice is static, so an answer given in one wait applies to the others
 * too.
 */
#include "framework/store/wait_allow_internet.h"

#include "framework/scenes/scene_links.h"
#include "framework/ui/warning_panel.h"

namespace QLM {

namespace {

constexpr const char* kWaitingRu = "Ожидание сетевого подключения";
constexpr const char* kWaiting = "Waiting for network connection";
constexpr const char* kWiFiRecommendedRu = "Рекомендуется использовать только сеть WiFi";
constexpr const char* kWiFiRecommended = "Recommended to use WiFi only";
constexpr const char* kUseWiFiRu = "Использовать WiFi сеть";
constexpr const char* kUseWiFi = "Using WiFi only";

bool IsRussian() { return SceneLinks::CurrentLanguage() == Language::Russian; }

}  // namespace

bool WaitAllowInternet::MoveNext() {
    using engine::NetworkReachability;
    const NetworkReachability r = engine::Application::InternetReachability();
    // Mobile data ends the wait unless isUseWiFiOnly is set, so the Wi-Fi question further down is
    // reached only while that flag is true.
    if (r == NetworkReachability::ReachableViaLocalAreaNetwork ||
        (r == NetworkReachability::ReachableViaCarrierDataNetwork && !isUseWiFiOnly)) {
        HideMessage();
        return false;
    }
    // Giving up returns false just as success does, so a caller that must tell them apart checks
    // the network itself.
    if (IsStillWaitReachable && !IsStillWaitReachable()) {
        HideMessage();
        return false;
    }
    // A change only records the state and drops the old prompt, whose text may no longer fit.
    // Starting from 255, frame one records and frame two may prompt, so a state lasting a single
    // frame shows nothing.
    if (static_cast<int>(r) != currentReachability) {
        currentReachability = static_cast<int>(r);
        HideMessage();
        return true;
    }
    if (isDisplayDialog && !isDisplayDialog()) {
        HideMessage();
        return true;
    }
    if (!dialogVisible) ShowPrompt(r);
    return true;
}

void WaitAllowInternet::ShowPrompt(engine::NetworkReachability reachability) {
    const bool ru = IsRussian();
    if (reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork) {
        WarningPanel* box = WarningPanel::Show(ru ? kWiFiRecommendedRu : kWiFiRecommended, true, true);
        // The accept handler runs after this function has returned, so it captures its own
        // reference. Accepting with the toggle off clears the flag, and the next MoveNext takes
        // mobile data; an unreadable toggle leaves the flag alone.
        engine::Ref<WarningPanel> ref = box;
        box->SetToggle(ru ? kUseWiFiRu : kUseWiFi, {}, true)
            ->OnAccept(engine::Action<>::Bound(box,
                                               [ref] {
                                                   bool wifi_only = true;
                                                   if (ref->TryGetToggleValue(wifi_only)) isUseWiFiOnly = wifi_only;
                                               }),
                       true)
            ->OnCancel(engine::Action<>(&WaitAllowInternet::WarningMessageCancel), true);
        panel = box;
    } else {
        panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true)->SetEndlessProgress(true);
    }
    // Keeps MoveNext from opening another panel each frame until HideMessage clears it.
    dialogVisible = true;
}

void WaitAllowInternet::HideMessage() {
    if (!dialogVisible) return;
    // dialogVisible tells only that a panel was opened, so the reference is tested separately.
    if (WarningPanel* shown = panel.Get()) shown->HideMessage();
    panel = nullptr;
    dialogVisible = false;
}

void WaitAllowInternet::WarningMessageCancel() { isUseWiFiOnly = false; }

const char* WaitAllowInternet::LangTextWaitNetworcConnection() { return IsRussian() ? kWaitingRu : kWaiting; }

}  // namespace QLM
