/*
 * Shows simulated ads as UI objects under one root canvas that outlives scene loads. Install gives
 * the SDK a single overlay as its view. Each show method first makes sure the objects exist, then
 * fills in and activates one placeholder, while the hide methods only deactivate it. Presses
 * travel the other way: the button listeners call the SDK and leave the objects as they are.
 */
#include "engine/simulator_ui/ads_overlay.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

const Color kFullscreenColor{0.18f, 0.08f, 0.28f, 1};
const Color kBannerColor{0.95f, 0.85f, 0.3f, 1};
const Color kCloseColor{0.85f, 0.85f, 0.85f, 1};

// The parent is set without keeping the world pose, then the layout values are written. Anchors
// {0, 0} and {1, 1} with zero size fill the parent; with both anchors at one point, size is the
// rectangle's own.
RectTransform* AddRect(const std::string& name, Transform* parent, Vector2 anchor_min, Vector2 anchor_max, Vector2 pivot,
                       Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    auto* rect = static_cast<RectTransform*>(go->GetTransform());
    rect->SetParent(parent, false);
    rect->SetAnchorMin(anchor_min);
    rect->SetAnchorMax(anchor_max);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Text* AddLabel(Transform* parent, const std::string& text, int size, Color color) {
    RectTransform* rect = AddRect("Label", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = rect->GetGameObject()->AddComponent<Text>();
    label->SetFont(Font::GetBuiltin(Font::kDefaultName));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The label covers its parent's whole rectangle, so it stays out of raycasts and the press
    // lands on the parent's image.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// Built on the first call and kept until the program exits, so the pointer handed to the SDK stays
// valid.
AdsOverlay& Instance() {
    static AdsOverlay overlay;
    return overlay;
}

}  // namespace

void AdsOverlay::Install() { AdsSdk::SetView(&Instance()); }

void AdsOverlay::EnsureRoot() {
    // Any of the three objects can be destroyed on its own, so all are checked; a surviving root
    // is dropped before a full rebuild.
    if (root_ && fullscreen_ && banner_) return;
    if (root_) Object::Destroy(root_.Get());
    GameObject* root = GameObject::CreateWith<RectTransform>(kRootName);
    Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<GraphicRaycaster>();
    root_ = root;

    // The whole screen, so nothing under it is pressed while the ad is up.
    RectTransform* full = AddRect("Fullscreen", root->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    full->GetGameObject()->AddComponent<Image>()->SetColor(kFullscreenColor);
    AddLabel(full, "", 40, Color::White);
    // Anchor and pivot are the top right corner: the button spans 20 to 200 units from the right
    // edge and 20 to 90 from the top.
    RectTransform* close = AddRect("Close", full, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {180, 70});
    close->GetGameObject()->AddComponent<Image>()->SetColor(kCloseColor);
    close->GetGameObject()->AddComponent<Button>()->onClick.AddListener(Action<>([] { AdsSdk::CloseFullscreen(); }));
    AddLabel(close, "Close", 30, Color::Black);
    full->GetGameObject()->SetActive(false);
    fullscreen_ = full->GetGameObject();

    // This placement is provisional: ShowBanner overwrites anchors, pivot, position and size
    // before the strip is seen.
    RectTransform* strip = AddRect("Banner", root->GetTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {320, 50});
    strip->GetGameObject()->AddComponent<Image>()->SetColor(kBannerColor);
    strip->GetGameObject()->AddComponent<Button>()->onClick.AddListener(Action<>([] { AdsSdk::ClickAd(AdKind::Banner); }));
    AddLabel(strip, "Ad banner (simulated)", 20, Color::Black);
    strip->GetGameObject()->SetActive(false);
    banner_ = strip->GetGameObject();
}

void AdsOverlay::ShowFullscreen(AdKind kind, const std::string& manager_id, bool muted) {
    EnsureRoot();
    GameObject* full = fullscreen_.Get();
    std::string text = EnumName(kind) + " ad (simulated)\n" + manager_id + (muted ? "\nsound off" : "");
    if (auto* label = full->GetTransform()->Find("Label")) label->GetGameObject()->GetComponent<Text>()->SetText(text);
    full->SetActive(true);
}

void AdsOverlay::HideFullscreen() {
    // The reference is null before the first show or after a teardown; hiding then does nothing
    // and builds nothing.
    if (GameObject* full = fullscreen_.Get()) full->SetActive(false);
}

void AdsOverlay::ShowBanner(BannerPosition position, Vector2 size_px) {
    EnsureRoot();
    GameObject* strip = banner_.Get();
    auto* rect = static_cast<RectTransform*>(strip->GetTransform());
    // One point serves as both anchors and the pivot, so {0.5, 0} puts the strip's bottom centre
    // on the screen's bottom centre.
    Vector2 anchor = BannerAnchor(position);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta(size_px);
    strip->SetActive(true);
}

void AdsOverlay::HideBanner() {
    if (GameObject* strip = banner_.Get()) strip->SetActive(false);
}

}  // namespace engine
