/*
 * Puts the engine's global subsystems back to a starting state in one call, so that a new run in
 * the same process does not inherit state from the last.
 */
#include "engine/engine_reset.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/input/touch_gestures.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/ads_sdk.h"
#include "engine/platform/analytics_services.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/http_client.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/screen.h"
#include "engine/platform/simulated_vibrator.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/sorting_layer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/gui_pass.h"
#include "engine/ui/ui_input.h"

namespace engine {

void ResetEngineState() {
    HttpClient::CancelAll();
    HttpClient::TrustCertificate("");
    SceneManager::Reset();
    Tweens::Reset();
    // Follows the scene reset, so scenes are dealt with before the cached assets are freed.
    // Redirections go too, but registered loaders stay and need no second registration.
    Resources::Reset();
    Input::Reset();
    TouchGestures::Reset();
    UiInput::Reset();
    GuiPass::Reset();
    Prefs::Reset();
    Application::Reset();
    AndroidBridge::Reset();
    AdsSdk::Reset();
    EngineAnalytics::Reset();
    WallClock::Unpin();
    SimulatedVibrator::Clear();
    Screen::Reset();
    QualitySettings::Reset();
    SortingLayer::Reload();
    Physics2D::Reset();
    // The listener is set value by value: full volume, not paused.
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
    Loop::ResetQuit();
    Time::Reset();
    // A fixed seed makes each run after a reset start from the same random state.
    Random::InitState(0);
}

}  // namespace engine
