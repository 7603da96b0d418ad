/*
 * Gathers figures in LateUpdate and draws them in OnGUI, with event handlers filling the counters
 * in between. OnEnable hooks the log and the ad events, and OnDisable undoes both. The facts are
 * joined into one string at most once a second, and the GUI passes only draw that string. Errors
 * take their own path: HandleLog appends to a running list, OpenErrorList copies and measures it,
 * and DrawErrorList shows the copy in place of the rest until a tap closes it. The text styles are
 * made in the first GUI pass, before the list can be opened, because measuring needs them.
 */
#include "services/devtools/test_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/audio_controller_base.h"
#include "audio/audio_stream_container.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "framework/services/utils.h"
#include "services/ads/ads_manager.h"
#include "services/devtools/dev_text.h"

namespace QLM {

using engine::Rect;
using engine::Vector2;
using Helper = HiddenInformation::TestHelper;

namespace {

float ScreenWidth() { return static_cast<float>(engine::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(engine::Screen::Height()); }

// Builds an equal action for each call, so the one given to -= in OnDisable matches the one added
// in OnEnable. Interstitial and rewarded ads share it and so add to one count.
engine::Action<> ShownHandler(Helper* helper) { return engine::Action<>(helper, &Helper::AdsManager_OnInterstitialShown); }

// Rows a long text takes beyond the one its own line break accounts for: 120 code points / 55 give
// 2, and 54 give 0.
int WrappedLines(const std::string& text) { return static_cast<int>(Utils::CodePointCount(text) / Helper::kWrapWidth); }

}  // namespace

void Helper::OnEnable() {
    const float w = ScreenWidth(), h = ScreenHeight();
    // The button's width follows the longer screen side and its height the shorter: 1920 x 1080
    // gives 124.8 x 64.8 at (19.2, 540). Enabling the overlay again puts a dragged button back
    // here.
    mainBtnRect = {0.01f * w, 0.5f * h, 0.065f * std::max(w, h), 0.06f * std::min(w, h)};
    systemInfoRect = {5, 0, w / 2, h / 2};
    // The hook outlives nothing: it checks the overlay on every message.
    log_hook_ = engine::Debug::AddMessageHook([ref = engine::Ref<Helper>(this)](const engine::LogEntry& entry) {
        if (Helper* self = ref.Get()) self->HandleLog(entry.message, entry.context, entry.type);
    });
    AdsManager::OnInterstitialShown += ShownHandler(this);
    AdsManager::OnRewardedShown += ShownHandler(this);
}

void Helper::OnDisable() {
    engine::Debug::RemoveMessageHook(log_hook_);
    log_hook_ = 0;
    AdsManager::OnInterstitialShown -= ShownHandler(this);
    AdsManager::OnRewardedShown -= ShownHandler(this);
    // An overlay that goes while its list is open gives the game its taps back.
    if (openErrorsLog) CloseErrorList();
}

void Helper::HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
    ++errorsCount;
    errorsList += "-- " + condition + "\n";
    additionalLine += WrappedLines(condition);
    int lines = 0;
    size_t start = 0;
    // Blank lines are skipped without using up one of the three places, and an empty trace leaves
    // after one turn. The search stops at the last line, which has no break after it.
    while (start <= stackTrace.size() && lines < kStackLines) {
        size_t end = stackTrace.find('\n', start);
        std::string line = stackTrace.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) {
            additionalLine += WrappedLines(line);
            errorsList += " > " + line + "\n";
            ++lines;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    errorsList += "\n";
}

// ---- after every frame ----

void Helper::LateUpdate() {
    DragMainButton();
    // Dragging runs every frame, while the figures below wait for the second to pass. That makes
    // the banner counter, raised by one per update, a count of seconds.
    if (engine::Time::UnscaledTime() <= nextUpdateTime) return;
    nextUpdateTime = engine::Time::UnscaledTime() + 1;
    const float frame = engine::Time::UnscaledDeltaTime();
    lastFPS = frame > 0 ? static_cast<int>(1 / frame) : 0;
    if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
    if (open) UpdateSystemInfo();
}

// In GUI coordinates: y from the top.
void Helper::DragMainButton() {
    const engine::Vector3 mouse = engine::Input::MousePosition();
    const Vector2 pointer{mouse.x, ScreenHeight() - mouse.y};
    if (engine::Input::GetMouseButtonDown(0) && mainBtnRect.Contains(pointer)) {
        // Keeps the offset from the pointer to the button's centre, so the button does not jump
        // under the finger: grabbed 10 left of centre, it stays 10 to the right of the pointer.
        startTouch = mainBtnRect.Center() - pointer;
        drag = true;
    }
    if (drag && engine::Input::GetMouseButton(0)) mainBtnRect.SetCenter(pointer + startTouch);
    if (engine::Input::GetMouseButtonUp(0)) drag = false;
}

void Helper::UpdateSystemInfo() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::string text = "Scene: <b>" + (scene ? scene->Name() : std::string()) + "</b> : " +
                       FloatText(engine::Time::TimeSinceLevelLoad()) + " sec";
    text += std::string("\nInter: ") + (AdsManager::IsAdReady(engine::AdKind::Interstitial) ? "Ready" : "Loading") + " (Count " +
            std::to_string(interShownCount) + ") " + AdsManager::GetInfoLastActiveAd(engine::AdKind::Interstitial);
    text += "\nBanner: " + (AdsManager::GetBannerVisible() ? std::to_string(bannerVisibleTime) + " sec visible"
                                                           : "HIDDEN (Total " + std::to_string(bannerVisibleTime) + " sec)");
    const int seconds = static_cast<int>(engine::Time::UnscaledTime());
    char clock[32];
    // Minutes are not folded into hours: 3725 seconds show as 62:05.
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    text += std::string("\nTime: ") + clock;
    if (lastFPS < 15)
        text += "<color=red>";
    else if (lastFPS < 50)
        text += "<color=orange>";
    text += " FPS: " + std::to_string(lastFPS);
    // Below 50 covers both colours opened above, so the tag is closed exactly when one was opened.
    if (lastFPS < 50) text += "</color>";
    totalSystemInfo = text;
}

// ---- every GUI pass ----

void Helper::OnGUI() {
    // Both styles are set together, so testing one is enough. The font size is fixed here at half
    // the button's height.
    if (!btnStyle) {
        btnStyle = engine::GUI::Skin().GetStyle("Button");
        labelStyle = engine::GUI::Skin().GetStyle("label");
        btnStyle->fontSize = labelStyle->fontSize = static_cast<int>(mainBtnRect.height / 2);
    }
    if (openErrorsLog) {
        DrawErrorList();
        return;
    }
    if (engine::GUI::Button(mainBtnRect, open ? "Hide" : std::to_string(lastFPS), *btnStyle)) open = !open;
    if (open) {
        engine::GUI::Label(systemInfoRect, totalSystemInfo, *labelStyle);
        DrawTimeScale();
    }
    if (errorsCount > 0) {
        const Rect errors{mainBtnRect.x, mainBtnRect.YMax() + 3, mainBtnRect.width * 2, mainBtnRect.height};
        if (engine::GUI::Button(errors, "ERRORS: " + std::to_string(errorsCount), *btnStyle)) OpenErrorList();
    }
}

void Helper::DrawTimeScale() {
    Rect slider{mainBtnRect.x + 1.1f * mainBtnRect.width, mainBtnRect.y, 3 * mainBtnRect.width, mainBtnRect.height};
    // The slider works in half steps, 0 to 6 for a scale of 0 to 3: at 3.7 the floor is 3 and the
    // scale becomes 1.5. A scale set elsewhere, such as 0.25, is left alone until the slider
    // moves.
    const float shown = engine::Time::TimeScale() * 2;
    const float value = engine::GUI::HorizontalSlider(slider, shown, 0, kMaxTimeScale * 2);
    if (value != shown) {
        // Steps of 0.5: the whole part of the slider's value, halved.
        engine::Time::SetTimeScale(std::floor(value) * 0.5f);
        // The audio groups are told to follow the time scale once, at the first change made here,
        // so an overlay whose slider is never moved leaves them as they were.
        if (!firstChange) {
            firstChange = true;
            for (AudioStreamContainer* group : AudioControllerBase::GetGroups())
                if (group) group->SetHandleTimeScale(true);
        }
    }
    slider.y -= mainBtnRect.height;
    engine::GUI::Label(slider, "<b>Scale x" + FloatText(engine::Time::TimeScale()) + "</b>", *labelStyle);
}

void Helper::DrawErrorList() {
    scrollPosition = engine::GUI::BeginScrollView({5, 0, ScreenWidth() - 15, ScreenHeight()}, scrollPosition, errorContentRect);
    Rect close = errorContentRect;
    close.width -= 20;
    // The button lies under the text and covers nearly the whole list, so a tap on the text closes
    // it. Drawing goes on after closing because the scroll view must still be ended; the label is
    // then empty.
    if (engine::GUI::Button(close, "")) CloseErrorList();
    engine::GUI::Label(errorContentRect, errorContent, *labelStyle);
    engine::GUI::EndScrollView();
}

void Helper::OpenErrorList() {
    // A copy, so errors logged while the list is open do not outgrow the height measured below;
    // they appear at the next opening.
    errorContent = errorsList;
    int breaks = 0;
    for (char c : errorContent) breaks += c == '\n' ? 1 : 0;
    engine::Debug::Log("Font size = " + std::to_string(labelStyle->fontSize));
    engine::Debug::Log(std::to_string(breaks));
    // Rows are line breaks plus wrapped extras: a 120-character message with two short stack lines
    // has 4 breaks, counting the blank one after it, and 2 extras, so 6 rows.
    errorContentRect = {0, 0, 0.95f * ScreenWidth(), labelStyle->LineHeight() * static_cast<float>(breaks + additionalLine)};
    scrollPosition.y = errorContentRect.height;
    eventSystem = engine::EventSystem::Current();
    if (engine::EventSystem* system = eventSystem.Get()) system->SetEnabled(false);
    openErrorsLog = true;
}

void Helper::CloseErrorList() {
    errorContent.clear();
    // Turns on the very system that opening turned off, whichever is current now. It may have gone
    // with its scene, hence the check.
    if (engine::EventSystem* system = eventSystem.Get()) system->SetEnabled(true);
    eventSystem.Reset();
    openErrorsLog = false;
}

}  // namespace QLM
