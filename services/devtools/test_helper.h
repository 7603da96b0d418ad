#pragma once
// The developer window's test overlay, on the persistent service container (so it stays across
// scene changes until the window's switch removes it). It draws with the immediate-mode GUI a small
// draggable button showing the frame rate; while open, a block of live facts (scene, time in it,
// interstitial readiness and count, banner time, play time, frame rate), updated once a second on
// the unscaled clock, and a time-scale slider from 0 to 3 in steps of 0.5; and a button that opens
// the list of the errors logged since the overlay came (errors only, three stack lines each).
// While the list is open the game's UI event system is off, so taps on it do not reach the game.
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/ui/gui_style.h"
#include "services/devtools/hidden_information.h"

namespace engine {
class EventSystem;
}

namespace QLM {

class HiddenInformation::TestHelper : public engine::Behaviour {
public:
    static constexpr int kStackLines = 3;
    // Characters of a wrapped line in the error list.
    static constexpr int kWrapWidth = 55;
    static constexpr float kMaxTimeScale = 3;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnGUI() override;

    void HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    void AdsManager_OnInterstitialShown() { ++interShownCount; }

    engine::Rect mainBtnRect;
    engine::Rect systemInfoRect;
    engine::Rect errorContentRect;
    engine::Ref<engine::EventSystem> eventSystem;
    std::optional<engine::GUIStyle> btnStyle;
    std::optional<engine::GUIStyle> labelStyle;
    int errorsCount = 0;
    int additionalLine = 0;
    int bannerVisibleTime = 0;
    int interShownCount = 0;
    int lastFPS = 0;
    float nextUpdateTime = 0;
    bool open = true;
    bool openErrorsLog = false;
    bool drag = false;
    bool firstChange = false;
    std::string totalSystemInfo;
    std::string errorContent;
    std::string errorsList;
    engine::Vector2 scrollPosition;
    engine::Vector2 startTouch;

private:
    void DragMainButton();
    void UpdateSystemInfo();
    void DrawErrorList();
    void DrawTimeScale();
    void OpenErrorList();
    void CloseErrorList();

    int log_hook_ = 0;
};

}  // namespace QLM
