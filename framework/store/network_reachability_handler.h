#pragma once
// Entry to the network wait: the Wi-Fi-only switch and new waits for routines.
#include <memory>

#include "framework/store/wait_allow_internet.h"

namespace QLM {

class NetworkReachabilityHandler {
public:
    static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly; }
    static void SetUseWiFiOnly(bool value) { WaitAllowInternet::isUseWiFiOnly = value; }

    // A new wait, for a routine to yield as a nested sequence.
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading() { return std::make_shared<WaitAllowInternet>(); }
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(WaitAllowInternet::Condition IsStillWaitReachable,
                                                               WaitAllowInternet::Condition isDisplayDialog) {
        return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    }
    static const char* LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
};

}  // namespace QLM
