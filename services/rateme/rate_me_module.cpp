/*
 * Keeps the dialogue's state in one object, built on first touch, and changes it from the
 * controls' events. A star records the verdict; the rate handler counts the answer and, if
 * positive, opens the store page; the close handler counts a close or hands over to the rate
 * handler. Both hide the dialogue before raising the close event. Visibility changes only in
 * ShowDialogue, which also starts the pause that CanShow tests.
 */
#include "services/rateme/rate_me_module.h"

#include <charconv>
#include <optional>

#include "audio/audio_controller_base.h"
#include "audio/playing_sound.h"
#include "audio/stream_group.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/instantiate.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "localization/languages.h"
#include "services/ads/ads_manager.h"
#include "services/rateme/close_button.h"
#include "services/rateme/rate_button_script.h"
#include "services/rateme/star_script.h"

namespace RateMePlugin {

namespace {

using DialogState = RateMeModule::DialogState;

struct State {
    int closed_val = 0;
    int negative_val = 0;
    int positive_val = 0;
    float time_interval = RateMeModule::kDefaultInterval;
    // The end of the pause, not the moment of the last showing: hiding at 100 s with the default
    // interval stores 160, and an unforced show is refused up to and including 160.
    float last_time = 0;
    DialogState is_shown = DialogState::Hided;
    bool positive = false;
    QLM::PlayingSound playing_sound = QLM::PlayingSound::Empty;
    RateMeModule::Table localised_data;
    engine::Ref<engine::GameObject> rate_me_panel;
    // The pending automatic rating after a positive star.
    engine::Coroutine d_rate;
};

void LoadTexts(State& s) {
    // A missing text is not fatal: the table then holds what the clips add.
    auto* text = engine::Resources::Load<engine::TextAsset>(RateMeModule::kTextResource);
    if (!text) {
        engine::Debug::LogWarning(std::string("RateMeModule: no text resource ") + RateMeModule::kTextResource);
        return;
    }
    RateMeModule::ParseText(text->Text(), s.localised_data);
}

void LoadClips(State& s) {
    // Clips with other names are skipped, and if two name the same language the later one in the
    // list wins.
    for (engine::AudioClip* clip : engine::Resources::LoadAll<engine::AudioClip>(RateMeModule::kResourceFolder)) {
        Language language{};
        if (!RateMeModule::ParseClipName(clip->Name(), language)) continue;
        // A new entry gets an empty text; an existing one keeps its text.
        s.localised_data[language].audio = clip;
    }
}

void ReadCounters(State& s) {
    s.closed_val = engine::Prefs::GetInt(RateMeModule::closed_var, 0);
    s.negative_val = engine::Prefs::GetInt(RateMeModule::negative_var, 0);
    s.positive_val = engine::Prefs::GetInt(RateMeModule::positive_var, 0);
}

// Must list the same handlers as Unsubscribe. CloseButton counts its listeners to choose a path,
// so this call also moves its clicks from the scene switch to OnClosed.
void Subscribe() {
    StarScript::OnStarClicked() += engine::Action<bool, float>(&RateMeModule::OnStarClicked);
    RateButtonScript::OnRateClicked() += engine::Action<>(&RateMeModule::OnRateClicked);
    CloseButton::OnClose() += engine::Action<>(&RateMeModule::OnClosed);
}

// Being optional, it lets Reset empty the state and tell whether the set-up has run.
std::optional<State>& Holder() {
    static std::optional<State> state;
    return state;
}

// The one-time set-up runs when any member is first touched.
State& S() {
    auto& holder = Holder();
    if (!holder) {
        // Filled before the loaders run, so a nested S() would find the state instead of starting
        // the set-up again.
        holder.emplace();
        LoadTexts(*holder);
        LoadClips(*holder);
        ReadCounters(*holder);
        Subscribe();
    }
    return *holder;
}

float Now() { return engine::Time::GetTime(); }

// `counter` refers to the field in State, so the value in memory and the stored one rise together.
void Store(const char* key, int& counter) {
    ++counter;
    engine::Prefs::SetInt(key, counter);
    QLM::NextFrameCall::SavePrefs();
}

void OpenStorePage() {
    const std::string url = QLM::ConstSettings::GetApplicationMarketURL();
    // An empty address and one of a single character both count as missing.
    if (url.size() < 2) {
        engine::Debug::LogError("RateMeDialogue: package_name is empty");
        return;
    }
    engine::Debug::Log("RateMeDialogue: open URL=" + url);
    engine::Application::OpenURL(url);
}

// Made from the template on first need and kept for the run; switched on or off.
void SetPanelActive(bool active) {
    State& s = S();
    if (active) QLM::AdsManager::ResetLastInterstitialTime();
    // A hide also comes through here; without a panel it makes one and leaves it switched off.
    if (!s.rate_me_panel) {
        auto* original = engine::Resources::Load<engine::GameObject>(RateMeModule::kPanelTemplate);
        if (!original) {
            engine::Debug::LogError("RateMeModuleRes contains no RateMeCanvas prefab");
            return;
        }
        // Copied switched off, so that nothing of it runs before it is asked to show; the
        // template itself stays as it was (a scene may place it).
        const bool template_active = original->ActiveSelf();
        original->SetActive(false);
        engine::GameObject* panel = engine::Instantiate(original);
        original->SetActive(template_active);
        engine::Object::DontDestroyOnLoad(panel);
        s.rate_me_panel = panel;
    }
    s.rate_me_panel->SetActive(active);
}

// Called before a new delay starts and whenever a rating is made, so that one answer is not
// counted twice.
void StopDelayedRate() {
    State& s = S();
    QLM::CoroutineHandler::Stop(s.d_rate);
    s.d_rate = {};
}

// The results are views into `text` and last only as long as its characters. "a\r\n\nb" gives "a",
// an empty line and "b"; a line end at the very end adds no further line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

QLM::SafeEvent<bool>& RateMeModule::CloseDialogueEvent() {
    static QLM::SafeEvent<bool> event;
    return event;
}

// Passed to OnCloseDialogue beside the event's accessor; only the first-touch work of S() matters,
// so its result is dropped.
void RateMeModule::SetUp() { S(); }

std::string RateMeModule::LocalisedData::ToString() const {
    engine::AudioClip* clip = audio.Get();
    return "[audio = " + (clip ? clip->Name() : std::string("null")) + "], [txt = " + txt + "]";
}

// ---- the resources' formats ----

bool RateMeModule::ParseLanguage(std::string_view name, Language& language) {
    // Names are tried before numbers.
    if (auto member = engine::EnumParse<Language>(name)) {
        language = *member;
        return true;
    }
    long long number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be used up: "12x" parses as 12 but stops at the x and is refused. A
    // number too large for long long is refused as well, and `language` then keeps its old value.
    if (error != std::errc() || end != name.data() + name.size() || !engine::EnumIsDefined<Language>(number)) return false;
    language = static_cast<Language>(number);
    return true;
}

void RateMeModule::ParseText(std::string_view text, Table& table) {
    for (std::string_view line : SplitLines(text)) {
        // Only the first colon splits, so "English:Rate: now" keeps "Rate: now" as its text.
        size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) continue;
        Language language{};
        if (!ParseLanguage(line.substr(0, colon), language)) continue;
        // Touches the text alone, so a clip already entered for the language stays.
        table[language].txt = std::string(line.substr(colon + 1));
    }
}

bool RateMeModule::ParseClipName(const std::string& name, Language& language) {
    size_t first = name.find('_');
    // Everything before the first '_' must equal the prefix, so "rate_me_English" fails.
    if (first == std::string::npos || name.compare(0, first, clip_prefix) != 0) return false;
    size_t second = name.find('_', first + 1);
    // For "rateme_English_2" the separators are at 6 and 14, so 7 characters from position 7 give
    // "English".
    std::string_view part = std::string_view(name).substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return ParseLanguage(part, language);
}

// ---- showing ----

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
    State& s = S();
    if (!engine::Application::IsMobilePlatform() && !engine::Application::IsEditor()) return false;
    if (show && !forse && !CanShow(Now())) return false;
    // Clears the verdict of an earlier showing; otherwise a close without a star could count as a
    // positive rating.
    if (show) s.positive = false;
    // Hiding a visible dialogue, or showing it again while visible, starts the pause.
    if (IsVisible()) s.last_time = Now() + s.time_interval;
    if (show) {
        // Assigned only after the pause check above, which needs the previous state.
        s.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowPrefab;
        if (!load_scene) SetPanelActive(true);
        return true;
    }
    // While the dialogue is visible, the recorded state decides and `load_scene` is ignored. The
    // control handlers pass true in both modes, yet a dialogue shown as ShowPrefab still gets its
    // panel switched off.
    const bool own_scene = s.is_shown == DialogState::ShowOnScene || (s.is_shown == DialogState::Hided && load_scene);
    if (!own_scene) SetPanelActive(false);
    s.is_shown = DialogState::Hided;
    PlaySound(false);
    return true;
}

// ---- rules ----

bool RateMeModule::IsValidEvaluation() {
    State& s = S();
    // The counters only grow and are stored, so a false answer also holds in later runs while the
    // preferences last.
    return s.positive_val <= 0 && s.negative_val < negative_limit && s.closed_val < closed_limit;
}

// `time` must be on the same clock as Now(), which set the end of the pause.
bool RateMeModule::CanShow(float time) { return IsOnline() && S().last_time < time && IsValidEvaluation(); }

bool RateMeModule::IsVisible() { return S().is_shown != DialogState::Hided; }

bool RateMeModule::IsOnline() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void RateMeModule::SetInterval(float delay) { SetIntervalNotScene(delay); }

// Takes effect when the next pause starts; a running one keeps its end.
void RateMeModule::SetIntervalNotScene(float delay) { S().time_interval = delay; }

// ---- language ----

Language RateMeModule::GetLang() {
    const Table& table = S().localised_data;
    Language language = QLM::Languages::GetLanguage();
    // An entry made by a clip alone counts too. Belarusian without an entry becomes Russian, and
    // without a Russian entry English, which is returned even if the table lacks it; callers
    // therefore use find.
    if (!table.count(language) && (language == Language::Ukrainian || language == Language::Belarusian)) language = Language::Russian;
    if (!table.count(language)) language = Language::English;
    return language;
}

std::string RateMeModule::GetLocalisedText() {
    const Table& table = S().localised_data;
    auto it = table.find(GetLang());
    return it == table.end() ? std::string() : it->second.txt;
}

engine::AudioClip* RateMeModule::GetLocalisedAudio() {
    const Table& table = S().localised_data;
    auto it = table.find(GetLang());
    // Tests the clip and not just the entry: a language with a text but no clip shows its own text
    // with the English voice.
    if (it != table.end() && it->second.audio) return it->second.audio.Get();
    auto english = table.find(Language::English);
    return english == table.end() ? nullptr : english->second.audio.Get();
}

void RateMeModule::PlaySound(bool play) {
    State& s = S();
    if (!play) {
        s.playing_sound.Stop();
        return;
    }
    engine::AudioClip* clip = GetLocalisedAudio();
    if (!clip) {
        engine::Debug::LogWarning("RateMeModule: no voice clip for " + QLM::LanguageName(GetLang()));
        return;
    }
    // The handle is kept so that hiding the dialogue can stop the line.
    s.playing_sound = QLM::AudioControllerBase::Play(std::vector<engine::AudioClip*>{clip})
                          .Group(static_cast<int>(QLM::StreamGroup::VOICE))
                          .Start();
}

bool RateMeModule::positive() { return S().positive; }

void RateMeModule::set_positive(bool value) { S().positive = value; }

// ---- the controls ----

void RateMeModule::OnStarClicked(bool verdict, float /*x*/) {
    State& s = S();
    s.positive = verdict;
    // A negative star starts no timer of its own.
    if (!verdict) return;
    StopDelayedRate();
    // Another positive star within the second starts the delay afresh; the rate button can come
    // first and cancels it.
    s.d_rate = QLM::CoroutineHandler::Start(engine::Seconds(kDelayedRateSeconds), QLM::CoroutineHandler::Callback(&RateMeModule::OnRateClicked),
                                            false, false);
}

void RateMeModule::OnRateClicked() {
    State& s = S();
    // The button, the delay and OnClosed all lead here, so a delay still waiting is cancelled
    // before the answer is counted.
    StopDelayedRate();
    if (s.positive) {
        Store(positive_var, s.positive_val);
        OpenStorePage();
    } else {
        Store(negative_var, s.negative_val);
    }
    // Hidden first, so listeners find the dialogue closed; the offer's listener switches scenes
    // during the call below.
    ShowDialogue(false, false, true);
    CloseDialogueEvent().Invoke(s.positive);
}

void RateMeModule::OnClosed() {
    State& s = S();
    // Closing half a second after a positive star counts as a rating: positive_val rises by 1 and
    // closed_val stays.
    if (s.positive) {
        OnRateClicked();
    } else {
        Store(closed_var, s.closed_val);
        ShowDialogue(false, false, true);
    }
    // After a positive star the rate above told the listeners already; only those still
    // registered hear it again.
    CloseDialogueEvent().Invoke(s.positive);
}

// The state survives, so S() does not subscribe again until Reset has emptied it.
void RateMeModule::Unsubscribe() {
    StarScript::OnStarClicked() -= engine::Action<bool, float>(&RateMeModule::OnStarClicked);
    RateButtonScript::OnRateClicked() -= engine::Action<>(&RateMeModule::OnRateClicked);
    CloseButton::OnClose() -= engine::Action<>(&RateMeModule::OnClosed);
}

// ---- state ----

RateMeModule::DialogState RateMeModule::is_shown() { return S().is_shown; }
// These readers go through S() too, so merely looking at a counter can run the set-up.
int RateMeModule::closed_val() { return S().closed_val; }
int RateMeModule::negative_val() { return S().negative_val; }
int RateMeModule::positive_val() { return S().positive_val; }
float RateMeModule::last_time() { return S().last_time; }
const RateMeModule::Table& RateMeModule::localised_data() { return S().localised_data; }

void RateMeModule::Reset() {
    // Without this test StopDelayedRate would call S() and build the state just to discard it.
    // Unsubscribing here keeps the next set-up from adding the handlers a second time.
    if (Holder()) {
        StopDelayedRate();
        Unsubscribe();
    }
    Holder().reset();
    CloseDialogueEvent().Clear();
}

}  // namespace RateMePlugin
