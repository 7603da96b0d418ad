#pragma once
// The ads manager as the framework's scene flow sees it.
//
// Seam: the manager over the ads mediation SDK comes with the ads module; until then no mediation
// manager exists, so no ad is ever ready: every show is refused, and a refused interstitial still
// reports itself closed on the next frame, so that whoever waits for it goes on.
#include "services/ads/ad_type_flags.h"

namespace QLM {

class AdsManager {
public:
    // False, with a warning, while a fullscreen ad is visible or when no ad of the type is ready.
    static bool Show(AdTypeFlags type);
    // Shows an interstitial; when the show is refused, the closed handling (the fullscreen ad is
    // reported hidden) runs on the next frame.
    static void ShowInterstitial();
};

}  // namespace QLM
