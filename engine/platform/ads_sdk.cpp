/*
 * Simulates an ads SDK around one shared State, which S() fills from the JSON configuration at
 * first use. Builders turn that configuration into managers, which the State holds in the order
 * they were initialised. Step drives everything once a frame: it delivers the events queued before
 * it, advances the clock, steps the managers and then times the fullscreen ad on screen. Closing
 * that ad goes through CloseFullscreen, whether the player or the timer asks for it.
 */
#include "engine/platform/ads_sdk.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/platform/ads_sdk_state.h"
#include "engine/platform/mediation_manager.h"

namespace engine {

namespace ads_sdk {

namespace {

using nlohmann::json;

const std::string kVersion = "7.4.0-sim";

// Indexed by the AdKind values 0 to 2 and in step with Config::kinds, so the order must match the
// enum.
constexpr const char* kKindNames[] = {"Banner", "Interstitial", "Rewarded"};

// One field of the configuration: a value of the wrong type keeps the default, logged.
template <class T>
void Read(const json& doc, const char* key, T& out, bool (json::*is)() const) {
    // A missing key keeps the default without a log. The check passed in runs before get, so a
    // value such as "test_mode": 1 is logged instead of being converted.
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!((*it).*is)()) {
        Debug::LogError(std::string(AdsSdk::kLogTag) + "\"" + key + "\" of " + AdsSdk::kConfigResource +
                        " has the wrong type; the default is used");
        return;
    }
    out = it->get<T>();
}

void ReadNonNegative(const json& doc, const char* key, float& out) {
    // Works on a copy, so a negative number never reaches the setting. After a value of the wrong
    // type the copy still holds the default, and only Read logs.
    float value = out;
    Read(doc, key, value, &json::is_number);
    if (value < 0) {
        Debug::LogError(std::string(AdsSdk::kLogTag) + "\"" + key + "\" of " + AdsSdk::kConfigResource +
                        " is negative; the default is used");
        return;
    }
    out = value;
}

// Names of ad types, or the flags as a number; none for anything else.
std::optional<AdFlags> ReadFlags(const json& value) {
    // The mask drops bits that belong to no ad type: 23 & 15 gives 7, which is Banner,
    // Interstitial and Rewarded.
    if (value.is_number_integer()) return static_cast<AdFlags>(value.get<int>() & static_cast<int>(AdFlags::Everything));
    if (!value.is_array()) return std::nullopt;
    AdFlags flags = AdFlags::None;
    for (const json& name : value) {
        auto flag = name.is_string() ? EnumParse<AdFlags>(name.get<std::string>()) : std::nullopt;
        // One unknown name rejects the whole list, so a misspelt type is reported instead of
        // silently left out. An empty list is valid and gives None.
        if (!flag) return std::nullopt;
        flags = flags | *flag;
    }
    return flags;
}

Config Parse(const std::string& text) {
    Config config;
    // With exceptions off, malformed text gives a discarded value. That is not an object either,
    // so the check below covers both broken text and valid JSON of another shape.
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Debug::LogError(std::string(AdsSdk::kLogTag) + AdsSdk::kConfigResource +
                        " is damaged (not a JSON object); the defaults are used");
        return config;
    }
    if (auto ids = doc.find("manager_ids"); ids != doc.end()) {
        // The ids are taken all or none: a single entry that is not a text leaves the default list
        // in place.
        bool ok = ids->is_array();
        std::vector<std::string> read;
        for (const json& id : ok ? *ids : json::array()) {
            if (!id.is_string()) ok = false;
            else read.push_back(id.get<std::string>());
        }
        if (ok) config.manager_ids = read;
        else Debug::LogError(std::string(AdsSdk::kLogTag) + "\"manager_ids\" must be a list of texts; the default is used");
    }
    if (auto allowed = doc.find("allowed_types"); allowed != doc.end()) {
        if (auto flags = ReadFlags(*allowed)) config.allowed = *flags;
        else Debug::LogError(std::string(AdsSdk::kLogTag) + "\"allowed_types\" must be ad type names or a number; the default is used");
    }
    Read(doc, "test_mode", config.test_mode, &json::is_boolean);
    Read(doc, "debug_mode", config.debug_mode, &json::is_boolean);
    Read(doc, "init_throws", config.init_throws, &json::is_boolean);
    if (auto px = doc.find("banner_px"); px != doc.end()) {
        // The order of the tests matters: the type and the size are checked before the elements
        // are indexed and compared.
        if (px->is_array() && px->size() == 2 && (*px)[0].is_number() && (*px)[1].is_number() && (*px)[0] > 0 && (*px)[1] > 0)
            config.banner_px = {(*px)[0].get<float>(), (*px)[1].get<float>()};
        else
            Debug::LogError(std::string(AdsSdk::kLogTag) + "\"banner_px\" must be two sizes above 0; the default is used");
    }
    ReadNonNegative(doc, "interstitial_interval", config.interstitial_interval);
    ReadNonNegative(doc, "auto_close_seconds", config.auto_close_seconds);
    ReadNonNegative(doc, "rewarded_watch_seconds", config.rewarded_watch_seconds);
    ReadNonNegative(doc, "banner_refresh_seconds", config.banner_refresh_seconds);
    if (auto ads = doc.find("ads"); ads != doc.end() && ads->is_object()) {
        // A kind that is absent or not an object keeps its defaults, and the other kinds are still
        // read.
        for (int i = 0; i < 3; ++i) {
            auto kind = ads->find(kKindNames[i]);
            if (kind == ads->end()) continue;
            if (!kind->is_object()) {
                Debug::LogError(std::string(AdsSdk::kLogTag) + "\"ads\"." + kKindNames[i] + " must be an object; the default is used");
                continue;
            }
            KindConfig& k = config.kinds[static_cast<size_t>(i)];
            Read(*kind, "ready", k.ready, &json::is_boolean);
            Read(*kind, "fill", k.fill, &json::is_number_integer);
            // Every negative count becomes -1, the value for no end, so -7 also means unlimited.
            if (k.fill < -1) k.fill = -1;
            ReadNonNegative(*kind, "load_seconds", k.load_seconds);
            Read(*kind, "fail_show", k.fail_show, &json::is_boolean);
        }
    }
    return config;
}

// The interval and the debug flag are copied out because their setters change them at run time,
// leaving the configuration as read. Configuring again overwrites such changes, while managers and
// queued events stay.
void Apply(State& s, Config config) {
    s.config = std::move(config);
    s.configured = true;
    s.interstitial_interval = s.config.interstitial_interval;
    s.debug_mode = s.config.debug_mode;
}

// The state without the first-use load. Configure and Reset use it so that they do not read the
// resource first.
State& Raw() {
    static State state;
    return state;
}

}  // namespace

State& S() {
    State& s = Raw();
    // Until Apply sets the flag, a call to S() from inside Parse would load again without end.
    // Parse therefore logs through Debug and not through Log, which calls S().
    if (!s.configured) {
        auto* asset = Resources::Load<TextAsset>(AdsSdk::kConfigResource);
        Apply(s, asset ? Parse(asset->Text()) : Config{});
    }
    return s;
}

const KindConfig& KindOf(AdKind kind) {
    // Native, None and values outside the enum share this entry of false and zeros instead of
    // indexing past the three kinds.
    static const KindConfig none{false, 0, 0, false};
    int i = static_cast<int>(kind);
    return i >= 0 && i < 3 ? S().config.kinds[static_cast<size_t>(i)] : none;
}

void Queue(std::function<void()> event) { S().queue.push_back(std::move(event)); }

void Log(const std::string& message) {
    // Only these messages depend on the debug mode; warnings and configuration errors are logged
    // regardless.
    if (S().debug_mode) Debug::Log(AdsSdk::kLogTag + message);
}

void Warn(const std::string& message) { Debug::LogWarning(AdsSdk::kLogTag + message); }

bool IntervalPassed() {
    const State& s = S();
    // The clock moves only in Step. After a restart at clock 100 with an interval of 60 this turns
    // true at 160; a new interval counts at once, as it is compared here and not stored as an end
    // time.
    return s.clock - s.interval_start >= s.interstitial_interval;
}

}  // namespace ads_sdk

using ads_sdk::S;

// ---- global settings ----

const std::string& AdsSdk::Version() { return ads_sdk::kVersion; }

void AdsSdk::RestartInterstitialInterval() {
    S().interval_start = S().clock;
    ads_sdk::Log("interstitial interval restarted");
}

float AdsSdk::InterstitialInterval() { return S().interstitial_interval; }
// A negative interval becomes 0, which leaves no wait after a restart.
void AdsSdk::SetInterstitialInterval(float seconds) { S().interstitial_interval = seconds < 0 ? 0 : seconds; }
float AdsSdk::BannerRefreshInterval() { return S().config.banner_refresh_seconds; }
LoadingManagerMode AdsSdk::LoadingMode() { return LoadingManagerMode::Auto; }
Audience AdsSdk::TaggedAudience() { return Audience::Children; }
bool AdsSdk::ExecuteEventsOnMainThread() { return S().events_on_main_thread; }
void AdsSdk::SetExecuteEventsOnMainThread(bool on) { S().events_on_main_thread = on; }
bool AdsSdk::AnalyticsCollection() { return S().analytics_collection; }
void AdsSdk::SetAnalyticsCollection(bool on) { S().analytics_collection = on; }
bool AdsSdk::AllowInterstitialAdsWhenVideoCostAreLower() { return S().inter_when_video_costs_lower; }
void AdsSdk::SetAllowInterstitialAdsWhenVideoCostAreLower(bool on) { S().inter_when_video_costs_lower = on; }
bool AdsSdk::MuteAdSounds() { return S().mute_ad_sounds; }
void AdsSdk::SetMuteAdSounds(bool mute) { S().mute_ad_sounds = mute; }
bool AdsSdk::DebugMode() { return S().debug_mode; }
void AdsSdk::SetDebugMode(bool on) { S().debug_mode = on; }
ConsentStatus AdsSdk::UserConsent() { return S().consent; }
void AdsSdk::SetUserConsent(ConsentStatus status) { S().consent = status; }
CCPAStatus AdsSdk::UserCCPAStatus() { return S().ccpa; }
void AdsSdk::SetUserCCPAStatus(CCPAStatus status) { S().ccpa = status; }

bool AdsSdk::ValidateIntegration() {
    const ads_sdk::Config& c = S().config;
    bool ok = true;
    // Each check runs even after one has failed, so a single call lists everything that is
    // missing. The results are logged whatever the debug mode is.
    auto report = [&](bool good, const std::string& what) {
        if (good) {
            Debug::Log(std::string(kLogTag) + "integration: " + what + " OK");
        } else {
            ok = false;
            Debug::LogWarning(std::string(kLogTag) + "integration: " + what + " missing");
        }
    };
    report(!c.manager_ids.empty() && !c.manager_ids[0].empty(), "manager id");
    report(c.allowed != AdFlags::None, "allowed ad types (" + FlagsName(c.allowed) + ")");
    report(S().events_on_main_thread, "events on the main thread");
    return ok;
}

// ---- managers ----

AdsManagerBuilder AdsSdk::GetManagerBuilder() {
    AdsManagerBuilder builder;
    // With no ids configured this is empty, and Initialize throws unless WithManagerId supplies
    // one.
    builder.manager_id_ = builder.GetManagerId(0);
    builder.enabled_ = builder.allowedAdFlags();
    return builder;
}

std::shared_ptr<MediationManager> AdsSdk::MainManager() {
    const auto& managers = S().managers;
    return managers.empty() ? nullptr : managers.front();
}

bool AdsSdk::IsBannerObjectInScene() { return S().banner_objects > 0; }

AdFlags AdsManagerBuilder::allowedAdFlags() const { return S().config.allowed; }

int AdsManagerBuilder::managersCount() const { return static_cast<int>(S().config.manager_ids.size()); }

std::string AdsManagerBuilder::GetManagerId(int index) const {
    const auto& ids = S().config.manager_ids;
    return index >= 0 && index < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(index)] : std::string();
}

// Stored as given; Initialize cuts it down to the allowed types. Asking for Banner and Rewarded
// (5) where Banner and Interstitial (3) are allowed gives Banner (1).
AdsManagerBuilder& AdsManagerBuilder::WithEnabledAdTypes(AdFlags types) {
    enabled_ = types;
    return *this;
}

AdsManagerBuilder& AdsManagerBuilder::WithManagerId(const std::string& id) {
    manager_id_ = id;
    return *this;
}

AdsManagerBuilder& AdsManagerBuilder::ClearMediationExtras() {
    extras_.clear();
    return *this;
}

AdsManagerBuilder& AdsManagerBuilder::WithMediationExtras(const std::string& key, const std::string& value) {
    // A known key gets its new value in place, so keys stay unique and keep the order in which
    // they were first added.
    for (auto& [k, v] : extras_)
        if (k == key) {
            v = value;
            return *this;
        }
    extras_.emplace_back(key, value);
    return *this;
}

std::shared_ptr<MediationManager> AdsManagerBuilder::Initialize() const {
    ads_sdk::State& s = S();
    // Comes before the search for an existing manager, so with this setting even an id that
    // already has one throws.
    if (s.config.init_throws) throw Exception(std::string(AdsSdk::kLogTag) + "initialization failed for " + manager_id_);
    if (manager_id_.empty()) throw Exception(std::string(AdsSdk::kLogTag) + "initialization without a manager id");
    // One manager per id. An existing one is returned unchanged, and the types and extras of this
    // builder are then ignored.
    for (const auto& m : s.managers)
        if (m->managerID() == manager_id_) return m;
    auto manager = std::make_shared<MediationManager>(manager_id_, enabled_ & s.config.allowed, s.config.test_mode, extras_);
    s.managers.push_back(manager);
    ads_sdk::Log("initialized manager " + manager_id_ + " with " + FlagsName(enabled_ & s.config.allowed));
    return manager;
}

// A count, not a flag: with two banner objects enabled, disabling one must still leave the scene's
// banner taken.
void BannerAdObject::OnEnable() { ++S().banner_objects; }
void BannerAdObject::OnDisable() { --S().banner_objects; }

// ---- the screen and the frame step ----

void AdsSdk::SetView(AdsSdkView* view) { S().view = view; }
AdsSdkView* AdsSdk::View() { return S().view; }
void AdsSdk::SetPlayerClosesAds(bool player) { S().player_closes = player; }
bool AdsSdk::PlayerClosesAds() { return S().player_closes; }

AdKind AdsSdk::FullscreenKind() {
    const ads_sdk::Fullscreen& f = S().fullscreen;
    // The manager is held weakly, so an ad whose manager is gone counts as not shown, whatever
    // kind is still stored.
    return f.manager.expired() ? AdKind::None : f.kind;
}

float AdsSdk::FullscreenSecondsLeft() {
    const ads_sdk::State& s = S();
    const ads_sdk::Fullscreen& f = s.fullscreen;
    if (f.manager.expired()) return -1;
    // With a watch time of 1 and 0.4 elapsed, 0.6 is left. It stays at 0 when the player leaves
    // the ad up longer.
    if (f.kind == AdKind::Rewarded) return std::max(0.0f, s.config.rewarded_watch_seconds - f.elapsed);
    if (f.kind == AdKind::Interstitial && s.config.auto_close_seconds > 0)
        return std::max(0.0f, s.config.auto_close_seconds - f.elapsed);
    return -1;
}

void AdsSdk::CloseFullscreen() {
    ads_sdk::State& s = S();
    auto manager = s.fullscreen.manager.lock();
    AdKind kind = s.fullscreen.kind;
    // Manager and kind are read before this clears them. Clearing comes before the calls below, so
    // the view and the manager already find no ad on screen.
    s.fullscreen = {};
    if (s.view) s.view->HideFullscreen();
    if (manager) manager->FullscreenClosed(kind);
}

void AdsSdk::ClickAd(AdKind kind) {
    ads_sdk::State& s = S();
    // Banner taps go to the first manager; any other tap goes to the manager of the ad on screen.
    auto manager = kind == AdKind::Banner ? MainManager() : s.fullscreen.manager.lock();
    if (!manager) return;
    // The event holds the manager weakly, so waiting in the queue does not keep it alive; if it is
    // gone by delivery, the click is dropped.
    std::weak_ptr<MediationManager> weak = manager;
    ads_sdk::Queue([weak, kind] {
        auto m = weak.lock();
        if (!m) return;
        if (kind == AdKind::Banner) m->OnBannerClicked.Invoke();
        if (kind == AdKind::Interstitial) m->OnInterstitialClicked.Invoke();
        if (kind == AdKind::Rewarded) m->OnRewardedClicked.Invoke();
    });
}

void AdsSdk::Step(float unscaled_delta) {
    ads_sdk::State& s = S();
    // What the last frame queued; what is queued now is delivered by the next step.
    std::vector<std::function<void()>> due;
    // The swap leaves an empty queue for events that handlers add, so the loop below runs over a
    // list that cannot grow.
    due.swap(s.queue);
    for (auto& event : due) {
        // Caught per event, so a throwing handler does not hold back the events after it. Handlers
        // later in the same Invoke are skipped.
        try {
            event();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    // Advanced before the managers step, so an interval that ends in this frame has already passed
    // for them.
    s.clock += unscaled_delta;
    // The copy keeps the loop valid if a manager is initialised during it; the new one is first
    // stepped in the next frame.
    auto managers = s.managers;
    for (const auto& m : managers) m->Step(unscaled_delta);

    auto shown = s.fullscreen.manager.lock();
    if (!shown) return;
    ads_sdk::Fullscreen& f = s.fullscreen;
    f.elapsed += unscaled_delta;
    // The completed flag makes this happen once, even while the player keeps the ad open. With a
    // watch time of 1 and frames of 0.4, the third step completes the ad (1.2) and the fourth
    // delivers the event.
    if (f.kind == AdKind::Rewarded && !f.completed && f.elapsed >= s.config.rewarded_watch_seconds) {
        f.completed = true;
        std::weak_ptr<MediationManager> weak = shown;
        ads_sdk::Queue([weak] {
            if (auto m = weak.lock()) m->OnRewardedCompleted.Invoke();
        });
        // Closes after the completion is queued, so handlers hear of it before any event the close
        // itself queues.
        if (!s.player_closes) CloseFullscreen();
        return;
    }
    // An auto-close of 0 means never; without the test for it, the ad would close in its first
    // step.
    if (f.kind == AdKind::Interstitial && !s.player_closes && s.config.auto_close_seconds > 0 &&
        f.elapsed >= s.config.auto_close_seconds)
        CloseFullscreen();
}

void AdsSdk::Install() {
    ads_sdk::State& s = S();
    // A second hook would step the simulator twice a frame and run its clock at double speed.
    if (s.installed) return;
    s.installed = true;
    // Unscaled: ads go on while the game is paused.
    Loop::AddHook(FrameStep::AdsSdk, "ads simulator", [] { Step(Time::UnscaledDeltaTime()); });
}

// ---- configuration ----

void AdsSdk::Configure(const std::string& json_text) { ads_sdk::Apply(ads_sdk::Raw(), ads_sdk::Parse(json_text)); }

void AdsSdk::Reset() {
    ads_sdk::State& s = ads_sdk::Raw();
    // The loop hook outlives a reset, so the flag must too, or the next Install would add another.
    // The rest returns to its defaults, and the next S() reads the resource again unless Configure
    // comes first.
    bool installed = s.installed;
    s = ads_sdk::State{};
    s.installed = installed;
}

}  // namespace engine
