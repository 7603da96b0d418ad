/*
 * Builds the developer window over three frames in a coroutine, then serves its buttons, toggles
 * and ad status lines. A host component on the canvas object owns the window, and callbacks that
 * need the window are bound to that host. While it builds, a running height places each block
 * below the last and finally becomes the scrollable height. Ad news comes from two sources, the
 * game's ads manager and the SDK's mediation manager, and is written into text lines. The SDK's
 * interstitial interval is zero while the window is open, so closing must go through CloseWindow,
 * which restores it and drops the subscriptions.
 */
#include "services/devtools/hidden_window.h"

#include <cfloat>

#include "audio/audio_controller.h"
#include "audio/audio_stream_container.h"
#include "audio/button_click_sound.h"
#include "audio/stream_group.h"
#include "engine/core/color.h"
#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/mediation_manager.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scene_offer_base.h"
#include "framework/services/const_settings.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/service_container.h"
#include "framework/services/utils.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/devtools/dev_text.h"
#include "services/devtools/test_helper.h"
#include "services/devtools/window_host.h"
#include "services/notifications/native_notifications.h"

namespace QLM {

using engine::AdKind;
using engine::BannerPosition;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector4;
using Window = HiddenInformation::HiddenWindow;

namespace {

constexpr const char* kPrototypeVersion = "7.0.1";
constexpr float kViewBottom = 0.17f;
constexpr float kViewTop = 0.83f;
constexpr float kBannerPlaceWidth = 350;
constexpr float kBannerPlaceHeight = 0.15f;
constexpr float kInfoLineLeft = 0.05f;
constexpr int kInfoTextMaxSize = 30;
const Color kWindowColor{0, 0.208f, 0.208f, 1};
const Color kScrollColor{1, 1, 1, 0.7f};
const Color kHandleColor{0.63f, 1, 0.63f, 1};
const Color kBannerPlaceColor{0.52f, 0.25f, 0.25f, 1};

std::string KindName(AdKind kind) { return engine::EnumName(kind); }

// Line breaks plus one: an empty text gives 1 and "a\nb\n" gives 3. Lines wrapped on screen are
// not counted.
int LineCount(const std::string& text) {
    int lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

// Sets only pivot and anchors; callers set the position and size delta afterwards, since both are
// measured relative to these.
void Place(RectTransform* rect, Vector2 anchor_min, Vector2 anchor_max, Vector2 pivot) {
    rect->SetPivot(pivot);
    rect->SetAnchorMin(anchor_min);
    rect->SetAnchorMax(anchor_max);
}

// Across the top of the content, `height` high, its top `y` below the content's top.
void PlaceRow(RectTransform* rect, float y, float height, float left = 0) {
    // Both vertical anchors and the pivot sit on the top edge, so the size delta is the real
    // height and a negative position moves down: y 100 with height 50 covers 100 to 150 below the
    // top.
    Place(rect, {left, 1}, {1, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({0, -y});
    rect->SetSizeDelta({0, height});
}

// Controls carry their labels as names, so that a tester's script reaches them by path.
template <class Control>
Control* Named(Control* control, const std::string& label) {
    control->GetGameObject()->SetName(label);
    return control;
}

BaseBannerLifecycle* Lifecycle() { return AdsManager::smallBannerLifecycle(); }

}  // namespace

// ---- the listener of one kind ----

void Window::AdListener::Write(const std::string& state) {
    // The line may already be destroyed when an ad event arrives; the state is then dropped.
    if (engine::Text* text = info.Get()) text->SetText(KindName(type) + state);
}

void Window::AdListener::OnShown() {
    // Cleared at each showing, so a completion from the previous ad cannot colour the result of
    // this one.
    completeCalled = false;
    Write(" Ad: Visible");
}

void Window::AdListener::OnFailedToShow(const std::string& error) { Write(" Ad Show failed: " + error); }

void Window::AdListener::OnClicked() { Write(" Ad: Clicked"); }

void Window::AdListener::OnCompleted() {
    completeCalled = true;
    Write(" Ad: Completed");
}

// Relies on the completion event coming before the close. SubscribeAds connects completion for the
// rewarded kind only, so the other two end with the second text.
void Window::AdListener::OnClosed() { Write(completeCalled ? " Ad: Impression and Completed" : " Ad: Successful Impression"); }

// ---- building ----

RectTransform* Window::CreateCanvas() {
    RectTransform* rect = nullptr;
    engine::Canvas* canvas = CanvasConstructor::CreateCanvas(kName, engine::RenderMode::ScreenSpaceOverlay, rect);
    canvas->SetSortingOrder(kCanvasSortingOrder);
    canvas->GetGameObject()->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({kReferenceSize, kReferenceSize});
    // Sized now: the window reads the canvas's height as it is built.
    canvas->UpdateRootRect();
    return rect;
}

Window* Window::Open(const std::string& backToSceneName, RectTransform* parent) {
    // The host owns the window and also runs its coroutine, so both are tied to the life of the
    // canvas object.
    auto* host = parent->GetGameObject()->AddComponent<WindowHost<HiddenWindow>>();
    host->window.reset(new HiddenWindow(backToSceneName, parent, host));
    HiddenWindow* window = host->window.get();
    host->StartCoroutine(window->CreateGUI());
    return window;
}

Window::HiddenWindow(const std::string& backToSceneName, RectTransform* parent, engine::Object* host)
    : CanvasConstructor(kName, parent), backToSceneName(backToSceneName), host_(host) {
    const engine::Rect safe = engine::Screen::SafeArea();
    const float screen_height = static_cast<float>(engine::Screen::Height());
    // Converts the safe area's offset from screen pixels to canvas units: 60 px on a screen 1200
    // high with a canvas 800 high gives 60 / 1200 * 800 = 40. A zero screen height gives 0 instead
    // of a division by zero.
    safeAreaTopOffset = screen_height > 0 ? safe.y / screen_height * parent->GetRect().height : 0;
    // Kept as members so that subscribing and unsubscribing are handed the same action instead of
    // a newly made one.
    refresh_place_ = Bound(&HiddenWindow::RefreshBannerPlace);
    fullscreen_closed_ = Bound(&HiddenWindow::OnFullScreenAdClosed);
}

engine::Action<> Window::Bound(void (HiddenWindow::*fn)()) {
    // The lambda holds a bare `this`; binding it to the host, which owns the window, is what ties
    // the callback to the window's life.
    return engine::Action<>::Bound(host_.Get(), [this, fn] { (this->*fn)(); });
}

// `height` is the offset from the content's top at which the next block starts. Each step has to
// advance it by exactly what it placed, or the blocks below overlap or leave a gap.
engine::Routine Window::CreateGUI() {
    // Frame 1: the background, the scroll view and the information block.
    float height = safeAreaTopOffset + 5;
    baseObject->AddComponent<engine::Image>()->SetColor(kWindowColor);
    CreateMainContentView();
    engine::Text* info = CreateTextInfoView(height);
    const std::string text = InformationText();
    info->SetText(text);
    // With no notifications, and no line breaks inside the values, the text has six breaks and so
    // is seven lines high.
    const float info_height = static_cast<float>(LineCount(text)) * kTextLineHeight;
    static_cast<RectTransform*>(info->GetTransform())->SetSizeDelta({0, info_height});
    height += info_height;
    co_await engine::NextFrame();

    // Frame 2: the rows.
    RectTransform* rows = AddVertical(mainContentTran.Get());
    PlaceRow(rows, height, kRowsHeight);
    AddUtilityRow(rows);
    AddGameplayRow(rows);
    AddAdsRows(rows);
    height += kRowsHeight;
    co_await engine::NextFrame();

    // Frame 3: the ads lines; the information block above still shows the configured interval.
    try {
        // A failure here does not stop the build: with no manager the lines below report that no
        // ad is ready, and SubscribeAds leaves out the SDK's events.
        adManager = engine::AdsSdk::GetManagerBuilder().Initialize();
    } catch (const std::exception& e) {
        Utils::LogException(e, "HiddenInformation");
    }
    lastAdInfo[static_cast<int>(AdKind::Banner)] = AddInfoLine(height);
    UpdateLastInfo(AdKind::Banner);
    lastAdInfo[static_cast<int>(AdKind::Interstitial)] = AddInfoLine(height);
    UpdateLastInfo(AdKind::Interstitial);
    lastAdInfo[static_cast<int>(AdKind::Rewarded)] = AddInfoLine(height);
    // The empty result only gives the line its first text, with the network's name when there is
    // one.
    OnRewardedrResult("");
    // The interval has to be read before it is zeroed. The flag tells CloseWindow that there is a
    // value to restore, which is not so when the window closes before this frame.
    interstiitalInterval = static_cast<int>(engine::AdsSdk::InterstitialInterval());
    interval_saved_ = true;
    engine::AdsSdk::SetInterstitialInterval(0);
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        // The numeric value of the kind is the index into the arrays of lines and listeners.
        const int slot = static_cast<int>(kind);
        currentAdInfo[slot] = AddInfoLine(height);
        const bool ready = adManager && adManager->IsReadyAd(kind);
        // "unknown" stands until a load event replaces the line with "Ready" or the real error.
        currentAdInfo[slot]->SetText(KindName(kind) + (ready ? " Ad: Ready" : " Ad laod error: unknown"));
        adListeners[slot] = std::make_unique<AdListener>(kind, AddInfoLine(height));
    }
    // Comes after the loop because the subscriptions take raw pointers to the listeners created
    // there.
    SubscribeAds();
    AddBannerPlace();
    // Needs the placeholder made just before; without one it returns at once.
    RefreshBannerPlace();
    // Only now is the full height known. The negative width delta keeps the strip for the
    // scrollbar free.
    mainContentTran->SetSizeDelta({-rightScrollOffset, height});
}

void Window::CreateMainContentView() {
    const engine::Rect safe = engine::Screen::SafeArea();
    const float width = static_cast<float>(engine::Screen::Width());
    RectTransform* view = nullptr;
    // The height of 1000 is provisional; CreateGUI sets the real one in its last step.
    RectTransform* content = AddRectView(baseTran.Get(), 1000, view);
    // Anchors are fractions of the parent, so the safe area is divided by the screen width: 100 to
    // 1900 px of 2000 gives 0.05 to 0.95. With a zero width the view spans the whole parent.
    Place(view, {width > 0 ? safe.x / width : 0, kViewBottom}, {width > 0 ? safe.XMax() / width : 1, 1}, {0.5f, 1});
    view->SetSizeDelta(Vector2::Zero);
    view->SetAnchoredPosition(Vector2::Zero);
    // Goes with the width reduction made at the end of CreateGUI. For a centred pivot and an
    // offset of 40, the content loses 20 on each side and moves 20 left, so the whole 40 is free
    // on the right.
    content->SetAnchoredPosition({-rightScrollOffset / 2, 0});
    mainContentTran = content;
    // Must be set before the next call, which attaches the scrollbar through it.
    mainScrollRect = view->GetGameObject()->GetComponent<engine::ScrollRect>();
    CreateMainContentViewRect(view);
}

void Window::CreateMainContentViewRect(RectTransform* view) {
    RectTransform* bar_rect = nullptr;
    // Anchored along the view's right edge with its pivot on that edge, so the bar's width extends
    // inwards.
    engine::GameObject* bar_object = AddObject("Scroll", view, bar_rect, {1, 0, 1, 1}, {0, 0, rightScrollOffset, 0}, 1, 0.5f);
    bar_object->AddComponent<engine::Image>()->SetColor(kScrollColor);
    auto* bar = bar_object->AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::SlideDirection::BottomToTop);

    RectTransform* handle_rect = nullptr;
    engine::GameObject* handle = AddObject("Handle", bar_rect, handle_rect, {0, 0, 1, 1}, {0, 0, 0, 0}, 0.5f, 0.5f);
    auto* handle_image = handle->AddComponent<engine::Image>();
    handle_image->SetColor(kHandleColor);
    // The scrollbar moves and resizes this rectangle to show the scroll position, so the handle
    // has to be a child of the bar.
    bar->SetHandleRect(handle_rect);
    bar->SetTargetGraphic(handle_image);

    engine::ScrollRect* scroll = mainScrollRect.Get();
    scroll->SetVerticalScrollbar(bar);
    scroll->SetVerticalScrollbarVisibility(engine::ScrollRect::ScrollbarVisibility::AutoHide);
}

engine::Text* Window::CreateTextInfoView(float y) {
    // One line high for now; CreateGUI enlarges it once the text is known. With the pivot at the
    // top it grows downwards and its top stays at `y`.
    engine::Text* text = AddText(mainContentTran.Get(), {0, 1, 1, 1}, {0, -y, 0, kTextLineHeight}, 0.5f, 1);
    text->SetColor(Color::White);
    text->SetAlignment(engine::TextAnchor::UpperCenter);
    text->SetResizeTextMaxSize(kInfoTextMaxSize);
    text->GetGameObject()->AddComponent<engine::Outline>();
    return text;
}

// `height` is read as the line's position and then moved past it, so the order of the calls is the
// order on screen.
engine::Text* Window::AddInfoLine(float& height) {
    engine::Text* text = AddText(mainContentTran.Get(), {kInfoLineLeft, 1, 1, 1}, {0, -height, 0, kInfoLineHeight}, 0.5f, 1);
    text->SetColor(Color::White);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    height += kInfoLineHeight;
    return text;
}

// ---- the information block ----

std::string Window::InformationText() {
    std::string text = engine::Application::Identifier() + ": <b>" + engine::Application::Version() + "</b>\n";
    text += "Engine: <b>" + engine::SystemInfo::EngineVersion() + "</b> Prototype: <b>" + kPrototypeVersion + "</b> Ads SDK: <b>" +
            engine::AdsSdk::Version() + "</b>\n";
    text += "Core: " + std::to_string(engine::SystemInfo::ProcessorCount()) + "x" +
            std::to_string(engine::SystemInfo::ProcessorFrequency()) + "hz " + engine::SystemInfo::OperatingSystem() +
            " RAM: " + std::to_string(engine::SystemInfo::SystemMemorySize()) +
            " GPU: " + std::to_string(engine::SystemInfo::GraphicsMemorySize()) + "\n";
    text += "Audience:<b>" + engine::EnumName(engine::AdsSdk::TaggedAudience()) + "</b>|Inter delay:<b>" +
            FloatText(engine::AdsSdk::InterstitialInterval()) + "</b>|Banner refresh:<b>" +
            FloatText(engine::AdsSdk::BannerRefreshInterval()) + "</b>|LoadMode:<b>" + engine::EnumName(engine::AdsSdk::LoadingMode()) +
            "</b>|Consent:<b>" + engine::EnumName(engine::AdsSdk::UserConsent()) + "</b>\n";
    text += "Rate Me " + AddSceneOffersInfo() + "\n";
    text += "\n" + NativeNotifications::GetAllNotifications().value_or("");
    return text;
}

std::string Window::AddSceneOffersInfo(const std::string& offer_class) {
    // Any standard exception raised while the offer is looked up or read becomes a short text, so
    // one bad offer does not stop the window from being built.
    try {
        std::shared_ptr<ISceneOffer> created = InitializeSceneOfferAttribute::CreateByName(offer_class);
        // A cast of a null pointer is null too, so an unknown class and one of the wrong type end
        // in the same throw.
        auto* offer = dynamic_cast<SceneOfferBase*>(created.get());
        if (!offer) throw engine::NullReferenceException("The scene offer class " + offer_class + " is not defined");
        if (offer->IsEmpty()) return "is <b>disabled!</b>";
        std::string text = "after: <b>";
        for (const std::string& scene : offer->ScenesList().value_or(std::set<std::string>{})) text += scene + " ";
        text += "</b>scenes. ";
        const float interval = offer->Interval({});
        // FLT_MAX is a marker here, not a duration, which is why an exact comparison is right.
        if (interval == FLT_MAX) return text + "<b>Once per session</b>";
        return text + "With interval: <b>" + FloatText(interval) + "</b> sec";
    } catch (const std::exception& e) {
        Utils::LogException(e, "");
        return "is <b>not defined!</b>";
    }
}

// ---- the rows ----

void Window::AddUtilityRow(engine::Transform* rows) {
    RectTransform* row = AddHorizontal(rows);
    Named(AddButton(row, "Rate app", engine::Action<>([] { engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL()); })),
          "Rate app");
    // The overlay can already be on from an earlier visit, so the toggle starts from what is
    // found.
    const bool overlay_on = engine::GameObject::FindObjectOfType<HiddenInformation::TestHelper>() != nullptr;
    Named(AddToggle(row, "Test Helper", overlay_on,
                    CanvasConstructor::ChangeToggle::Handler([](CanvasConstructor::ChangeToggle*, bool on) {
                        // Looked up again at every change, since the overlay may have come or gone
                        // meanwhile. The two checks below prevent a second overlay and a destroy
                        // of nothing.
                        auto* overlay = engine::GameObject::FindObjectOfType<HiddenInformation::TestHelper>();
                        if (on && !overlay) ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
                        if (!on && overlay) engine::Object::Destroy(overlay);
                    })),
          "Test Helper");
    Named(AddButton(row, "Clear data", engine::Action<>([] { engine::Prefs::DeleteAll(); })), "Clear data");
    Named(AddButton(row, "Close", Bound(&HiddenWindow::CloseWindow)), "Close");
}

void Window::AddGameplayRow(engine::Transform* rows) {
    RectTransform* row = AddHorizontal(rows);
    // Without a music group the toggle starts off and changing it does nothing.
    AudioStreamContainer* music = AudioController::GetGroup(StreamGroup::MUSIC);
    Named(AddToggle(row, "Enable Music", music && !music->IsMuted(),
                    CanvasConstructor::ChangeToggle::Handler([](CanvasConstructor::ChangeToggle*, bool on) {
                        // The toggle means "audible" while the call takes "muted", hence the
                        // negation.
                        if (AudioStreamContainer* group = AudioController::GetGroup(StreamGroup::MUSIC)) group->Mute(!on, false);
                    })),
          "Enable Music");
    Named(AddToggle(row, "Debug Ads", engine::AdsSdk::DebugMode(),
                    CanvasConstructor::ChangeToggle::Handler([](CanvasConstructor::ChangeToggle*, bool on) { engine::AdsSdk::SetDebugMode(on); })),
          "Debug Ads");
    Named(AddButton(row, "Test Push", Bound(&HiddenWindow::CallNotification)), "Test Push");
}

void Window::AddAdsRows(engine::Transform* rows) {
    // Adapts a member function taking a bool to the toggle's handler type, dropping the toggle
    // argument and binding to the host.
    auto toggled = [this](void (HiddenWindow::*fn)(bool)) {
        return CanvasConstructor::ChangeToggle::Handler::Bound(host_.Get(),
                                                               [this, fn](CanvasConstructor::ChangeToggle*, bool on) { (this->*fn)(on); });
    };
    RectTransform* first = AddHorizontal(rows);
    Named(AddButton(first, "Interstitial", Bound(&HiddenWindow::OnShowInterstitial)), "Interstitial");
    Named(AddButton(first, "Rewarded", Bound(&HiddenWindow::OnShowRewarded)), "Rewarded");
    BaseBannerLifecycle* lifecycle = Lifecycle();
    // Kept because RefreshBannerPlace later brings this toggle into line with the banner's real
    // visibility.
    bannerVisibleToggle =
        Named(AddToggle(first, "Small Banner", lifecycle && lifecycle->IsVisible(), toggled(&HiddenWindow::OnToggledBanner)), "Small Banner");

    RectTransform* second = AddHorizontal(rows);
    // On means bottom, off means top; BottomChosen reads it for the three buttons that follow.
    bannerDownToggle = Named(AddToggle(second, "Ad Bot|Top", true, toggled(&HiddenWindow::MoveBannerTopBot)), "Ad Bot|Top");
    Named(AddButton(second, "Ad Left", Bound(&HiddenWindow::MoveBannerLeft)), "Ad Left");
    Named(AddButton(second, "Ad Center", Bound(&HiddenWindow::MoveBannerCenter)), "Ad Center");
    Named(AddButton(second, "Ad Right", Bound(&HiddenWindow::MoveBannerRight)), "Ad Right");

    RectTransform* third = AddHorizontal(rows);
    // One debugger button for each configured manager; with none, the row holds just "ValidateAd".
    const int managers = engine::AdsSdk::GetManagerBuilder().managersCount();
    for (int index = 0; index < managers; ++index) {
        const std::string label = "Open Debugger " + std::to_string(index);
        // `index` is captured by value, so each button keeps its own number after the loop has
        // moved on.
        Named(AddButton(third, label, engine::Action<>::Bound(host_.Get(), [this, index] { OpenMediationDebugger(index); })), label);
    }
    Named(AddButton(third, "ValidateAd", engine::Action<>([] { engine::AdsSdk::ValidateIntegration(); })), "ValidateAd");
}

void Window::CallNotification() {
    // Scheduled before the quit and ten seconds ahead, which leaves time for the game to close.
    NativeNotifications::Builder("Test Title", "Test message").DelaySeconds(10).Build();
    // The notification arrives while the game is closed.
    engine::Application::Quit();
}

void Window::OpenMediationDebugger(int index) {
    try {
        engine::AdsManagerBuilder builder = engine::AdsSdk::GetManagerBuilder();
        builder.WithManagerIdAt(index);
        // A null manager is passed over silently, while an exception is logged; in both cases the
        // window stays usable.
        if (std::shared_ptr<engine::MediationManager> manager = builder.Initialize()) manager->CallOperation("TryOpenDebugger");
    } catch (const std::exception& e) {
        Utils::LogException(e, "HiddenInformation");
    }
}

void Window::CloseWindow() {
    // Skipped when the window closes before the third frame, since no interval was saved by then
    // and the SDK still holds its own.
    if (interval_saved_) engine::AdsSdk::SetInterstitialInterval(static_cast<float>(interstiitalInterval));
    interval_saved_ = false;
    // Done before the scene load, so that no ad event reaches a window that is being torn down.
    Unsubscribe();
    AdsManager::ResetLastInterstitialTime();
    engine::SceneManager::LoadScene(backToSceneName);
    // Survives the load: the banner follows the scene returned to.
    DelayedCallHandler::Invoke(nullptr, DelayedCallHandler::Callback(&AdsManager::RefreshSmallBannerForCurrentScene), 1, false, true);
}

// ---- ads tests ----

void Window::SubscribeAds() {
    // The placeholder thus follows the banner whoever shows or hides it, not just this window's
    // toggle.
    AdsManager::OnBannerShown += refresh_place_;
    AdsManager::OnBannerHidden += refresh_place_;
    std::shared_ptr<engine::MediationManager> m = adManager;
    if (!m) return;
    engine::Object* host = host_.Get();
    // Each subscription is forgotten by the id the SDK gave it; the handlers check the host, since
    // the SDK's events know nothing of engine objects.
    auto on = [this, host](auto& event, auto handler) {
        // A weak reference that turns null when the host is destroyed, which guards the raw `this`
        // and listener pointers held by the handlers.
        engine::Ref<engine::Object> alive(host);
        // The variadic lambda lets one wrapper serve events with different arguments, from none to
        // a kind with an error text.
        int id = event.Add([alive, handler](auto... args) {
            if (alive) handler(args...);
        });
        // Holds a reference to an event inside the manager, so `adManager` has to stay alive until
        // Unsubscribe has run.
        sdk_unsubscribe_.push_back([&event, id] { event.Remove(id); });
    };
    on(m->OnLoadedAd, [this](AdKind kind) { Manager_OnLoadedAd(kind); });
    on(m->OnFailedToLoadAd, [this](AdKind kind, std::string error) { Manager_OnFailedToLoadAd(kind, error); });
    AdListener* banner = adListeners[static_cast<int>(AdKind::Banner)].get();
    on(m->OnBannerShown, [banner] { banner->OnShown(); });
    on(m->OnBannerFailedToShow, [banner](std::string error) { banner->OnFailedToShow(error); });
    on(m->OnBannerClicked, [banner] { banner->OnClicked(); });
    // For a banner, being hidden counts as being closed.
    on(m->OnBannerHidden, [banner] { banner->OnClosed(); });
    AdListener* inter = adListeners[static_cast<int>(AdKind::Interstitial)].get();
    on(m->OnInterstitialShown, [inter] { inter->OnShown(); });
    on(m->OnInterstitialFailedToShow, [inter](std::string error) { inter->OnFailedToShow(error); });
    on(m->OnInterstitialClicked, [inter] { inter->OnClicked(); });
    on(m->OnInterstitialClosed, [inter] { inter->OnClosed(); });
    AdListener* rewarded = adListeners[static_cast<int>(AdKind::Rewarded)].get();
    on(m->OnRewardedShown, [rewarded] { rewarded->OnShown(); });
    on(m->OnRewardedFailedToShow, [rewarded](std::string error) { rewarded->OnFailedToShow(error); });
    on(m->OnRewardedClicked, [rewarded] { rewarded->OnClicked(); });
    on(m->OnRewardedCompleted, [rewarded] { rewarded->OnCompleted(); });
    on(m->OnRewardedClosed, [rewarded] { rewarded->OnClosed(); });
}

// Removes the full-screen handlers as well, in case the window closes while one is still
// subscribed. Clearing the list keeps a second call from removing the same ids again.
void Window::Unsubscribe() {
    AdsManager::OnBannerShown -= refresh_place_;
    AdsManager::OnBannerHidden -= refresh_place_;
    AdsManager::OnInterstitialClosed -= fullscreen_closed_;
    AdsManager::OnRewardedClosed -= fullscreen_closed_;
    for (auto& unsubscribe : sdk_unsubscribe_) unsubscribe();
    sdk_unsubscribe_.clear();
}

void Window::OnShowInterstitial() {
    // A refused request returns before the window is hidden; otherwise the tester would face a
    // blank canvas with no ad whose closing brings it back.
    if (!AdsManager::ShowInterstitial(true)) return;
    baseObject->SetActive(false);
    AdsManager::OnInterstitialClosed += fullscreen_closed_;
}

void Window::OnShowRewarded() {
    // The two callbacks receive the outcome of the ad; bringing the window back is left to
    // OnFullScreenAdClosed.
    if (!AdsManager::TryShowRewardedVideoAd(Bound(&HiddenWindow::OnRewardedSuccses), Bound(&HiddenWindow::OnRewardedFail), false, true))
        return;
    AdsManager::OnRewardedClosed += fullscreen_closed_;
    baseObject->SetActive(false);
}

// Joins the outcome and the network's name: result "done" with network "N" gives "Last Rewarded:
// done N", and an empty network adds nothing.
void Window::OnRewardedrResult(const std::string& result) {
    engine::Text* line = lastAdInfo[static_cast<int>(AdKind::Rewarded)].Get();
    if (!line) return;
    std::string text = "Last Rewarded: " + result;
    const std::string network = AdsManager::GetInfoLastActiveAd(AdKind::Rewarded);
    if (!network.empty()) text += " " + network;
    line->SetText(text);
}

// Shared by both full-screen kinds. It unsubscribes from both events whichever ad closed, so that
// the next show adds the handler afresh instead of piling up duplicates.
void Window::OnFullScreenAdClosed() {
    if (engine::GameObject* piece = baseObject.Get()) piece->SetActive(true);
    AdsManager::OnInterstitialClosed -= fullscreen_closed_;
    AdsManager::OnRewardedClosed -= fullscreen_closed_;
    UpdateLastInfo(AdKind::Interstitial);
}

// For a network "N" an interstitial line reads "Last Interstitial: N", given that the kind's name
// is spelled that way; an empty network gives the "not found" text.
void Window::UpdateLastInfo(AdKind kind) {
    engine::Text* line = lastAdInfo[static_cast<int>(kind)].Get();
    if (!line) return;
    const std::string network = AdsManager::GetInfoLastActiveAd(kind);
    line->SetText(network.empty() ? "Last " + KindName(kind) + " information not found" : "Last " + KindName(kind) + ": " + network);
}

void Window::Manager_OnLoadedAd(AdKind kind) {
    // The kind is used as an array index below, and only these three kinds have a line.
    if (kind != AdKind::Banner && kind != AdKind::Interstitial && kind != AdKind::Rewarded) return;
    if (engine::Text* line = currentAdInfo[static_cast<int>(kind)].Get()) line->SetText(KindName(kind) + " Ad: Ready");
}

void Window::Manager_OnFailedToLoadAd(AdKind kind, const std::string& error) {
    // The same guard as for loaded ads: other kinds have no line to write to.
    if (kind != AdKind::Banner && kind != AdKind::Interstitial && kind != AdKind::Rewarded) return;
    if (engine::Text* line = currentAdInfo[static_cast<int>(kind)].Get()) line->SetText(KindName(kind) + " Ad laod error: " + error);
}

// ---- banner controls ----

bool Window::BottomChosen() const {
    engine::Toggle* toggle = bannerDownToggle.Get();
    // While the toggle does not exist, bottom is assumed.
    return !toggle || toggle->IsOn();
}

void Window::OnToggledBanner(bool on) {
    BaseBannerLifecycle* lifecycle = Lifecycle();
    if (!lifecycle) return;
    // Acts only on a real difference, so a change of the toggle that merely mirrors the banner's
    // state does not show or hide it again.
    if (on != lifecycle->IsVisible()) {
        if (on)
            AdsManager::ShowSmallBanner(BannerPosition::Undefined);
        else
            AdsManager::HideSmallBanner();
    }
    // Visibility is read again after the call, so the placeholder reflects what the banner did and
    // not what was asked.
    if (engine::Image* place = bannerPlace.Get()) place->GetGameObject()->SetActive(!lifecycle->IsVisible());
}

void Window::MoveBannerTopBot(bool bottom) {
    // These defaults cover top centre and any position the switch does not name: they count as
    // top, and their mirror is bottom centre.
    bool at_bottom = false;
    BannerPosition mirrored = BannerPosition::BottomCenter;
    switch (AdsManager::GetAdPos()) {
        case BannerPosition::TopLeft: mirrored = BannerPosition::BottomLeft; break;
        case BannerPosition::TopRight: mirrored = BannerPosition::BottomRight; break;
        case BannerPosition::BottomCenter: at_bottom = true, mirrored = BannerPosition::TopCenter; break;
        case BannerPosition::BottomLeft: at_bottom = true, mirrored = BannerPosition::TopLeft; break;
        case BannerPosition::BottomRight: at_bottom = true, mirrored = BannerPosition::TopRight; break;
        default: break;
    }
    // Already at the wanted edge. For example, at BottomRight a request for top finds `at_bottom`
    // true and `bottom` false, so it goes on with TopRight.
    if (bottom == at_bottom) return;
    AdsManager::RefreshSmallBanner(mirrored, static_cast<engine::BannerSize>(0));
    if (engine::ScrollRect* scroll = mainScrollRect.Get()) {
        auto* view = static_cast<RectTransform*>(scroll->GetTransform());
        // Room for the banner at its edge.
        view->SetAnchorMin(bottom ? Vector2(0, kViewBottom) : Vector2(0, 0));
        // Either way the view keeps 0.83 of the height: from 0.17 to 1 with the banner below, from
        // 0 to 0.83 with it above.
        view->SetAnchorMax(bottom ? Vector2(1, 1) : Vector2(1, kViewTop));
    }
    RefreshBannerPlace();
}

void Window::MoveBanner(BannerPosition bottom, BannerPosition top) {
    // The caller names the same horizontal place for both edges, and the toggle picks between
    // them.
    AdsManager::SetBannerPosition(BottomChosen() ? bottom : top);
    RefreshBannerPlace();
}

void Window::AddBannerPlace() {
    RectTransform* rect = nullptr;
    // Created without a final position; RefreshBannerPlace supplies it. A click on it just plays
    // the button sound.
    engine::GameObject* place = AddObject("BannerPlace", baseTran.Get(), rect);
    auto* image = place->AddComponent<engine::Image>();
    image->SetColor(kBannerPlaceColor);
    place->AddComponent<engine::Button>()->onClick.AddListener(engine::Action<>(&ButtonClickSound::Play));
    bannerPlace = image;
}

void Window::RefreshBannerPlace() {
    BaseBannerLifecycle* lifecycle = Lifecycle();
    engine::Image* place = bannerPlace.Get();
    if (!lifecycle || !place) return;
    const bool visible = lifecycle->IsVisible();
    place->GetGameObject()->SetActive(!visible);
    // Set only when it differs, so that a refresh does not cause a needless change and run the
    // toggle's handler again.
    if (engine::Toggle* toggle = bannerVisibleToggle.Get(); toggle && toggle->IsOn() != visible) toggle->SetIsOn(visible);
    // Serves as both anchor and pivot, which puts the placeholder flush with the left edge at 0,
    // centred at 0.5 and flush right at 1.
    float x = 0.5f;
    switch (lifecycle->GetPosition(std::nullopt)) {
        case BannerPosition::TopLeft:
        case BannerPosition::BottomLeft: x = 0; break;
        case BannerPosition::TopRight:
        case BannerPosition::BottomRight: x = 1; break;
        default: break;
    }
    auto* rect = static_cast<RectTransform*>(place->GetTransform());
    // The strip runs from 0 to 0.15 at the bottom or from 0.85 to 1 at the top, inside the 0.17
    // that the scroll view leaves free at that edge.
    if (BottomChosen())
        Place(rect, {x, 0}, {x, kBannerPlaceHeight}, {x, 0});
    else
        Place(rect, {x, 1 - kBannerPlaceHeight}, {x, 1}, {x, 1});
    rect->SetAnchoredPosition(Vector2::Zero);
    // The horizontal anchors coincide, so 350 is the real width; the vertical ones already span
    // the strip, so the height needs no extra.
    rect->SetSizeDelta({kBannerPlaceWidth, 0});
}

}  // namespace QLM
