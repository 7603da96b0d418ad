#pragma once
// The simulated ads SDK's own state, shared by its two source files; not for its users.
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ads_sdk.h"

namespace engine::ads_sdk {

struct KindConfig {
    bool ready = true;
    int fill = -1;
    float load_seconds = 1;
    bool fail_show = false;
};

struct Config {
    std::vector<std::string> manager_ids{"sim-main-0001"};
    AdFlags allowed = AdFlags::Banner | AdFlags::Interstitial | AdFlags::Rewarded;
    bool test_mode = false;
    bool debug_mode = false;
    bool init_throws = false;
    Vector2 banner_px{320, 50};
    float interstitial_interval = 60;
    float auto_close_seconds = 2;
    float rewarded_watch_seconds = 1;
    float banner_refresh_seconds = 30;
    std::array<KindConfig, 3> kinds;  // banner, interstitial, rewarded
};

struct Fullscreen {
    std::weak_ptr<MediationManager> manager;
    AdKind kind = AdKind::None;
    float elapsed = 0;
    bool completed = false;
};

struct State {
    bool configured = false;
    Config config;
    // settings
    float interstitial_interval = 60;
    double interval_start = -std::numeric_limits<double>::infinity();  // unscaled seconds
    double clock = 0;                                                   // unscaled seconds of SDK steps
    bool events_on_main_thread = false;
    bool analytics_collection = false;
    bool inter_when_video_costs_lower = false;
    bool mute_ad_sounds = false;
    bool debug_mode = false;
    ConsentStatus consent = ConsentStatus::Undefined;
    CCPAStatus ccpa = CCPAStatus::Undefined;
    // managers and the screen
    std::vector<std::shared_ptr<MediationManager>> managers;
    std::vector<std::function<void()>> queue;
    AdsSdkView* view = nullptr;
    bool player_closes = false;
    Fullscreen fullscreen;
    int banner_objects = 0;
    bool installed = false;
};

// Reads the configuration on first use.
State& S();
const KindConfig& KindOf(AdKind kind);
// Delivered by the next frame step.
void Queue(std::function<void()> event);
void Log(const std::string& message);
void Warn(const std::string& message);
bool IntervalPassed();

}  // namespace engine::ads_sdk
