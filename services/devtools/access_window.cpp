/*
 * Builds a password prompt on a canvas of its own and raises OnSuccses with a preset argument once
 * the typed text equals the target. Open creates the canvas, gives the window to a host component,
 * subscribes the handler and then builds the controls. Ending the field's edit and pressing
 * "Enter" lead to the same check, while "Cancel" loads a scene instead.
 */
#include "services/devtools/access_window.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ads_manager.h"
#include "services/devtools/hidden_window.h"
#include "services/devtools/window_host.h"

namespace QLM {

using engine::Vector2;

HiddenInformation::AccessWindow* HiddenInformation::AccessWindow::Open(const std::string& password,
                                                                       const SafeEvent<std::string>::Handler& onSuccses,
                                                                       const std::string& succsesArg,
                                                                       bool destroyWindowOnSuccses) {
    engine::RectTransform* canvas = HiddenWindow::CreateCanvas();
    auto* host = canvas->GetGameObject()->AddComponent<WindowHost<AccessWindow>>();
    // The host owns the window, so the pointer that Open returns is only borrowed and must not be
    // used after the canvas is destroyed.
    host->window.reset(new AccessWindow(canvas, password, succsesArg, destroyWindowOnSuccses));
    AccessWindow* window = host->window.get();
    window->OnSuccses += onSuccses;
    window->Build(host);
    return window;
}

HiddenInformation::AccessWindow::AccessWindow(engine::RectTransform* canvas, const std::string& password,
                                              const std::string& succsesArg, bool destroyWindowOnSuccses)
    : CanvasConstructor(kName, canvas),
      targetValue(password),
      destroyWindowOnSuccses(destroyWindowOnSuccses),
      succsesArg(succsesArg) {
    // Anchors from 0.2 to 0.8 make the window span the middle 60 percent of the canvas in both
    // directions.
    baseTran->SetAnchorMin({0.2f, 0.2f});
    baseTran->SetAnchorMax({0.8f, 0.8f});
}

void HiddenInformation::AccessWindow::Build(engine::Object* host) {
    engine::RectTransform* column = AddVertical(baseTran.Get());
    column->SetAnchorMin(Vector2::Zero);
    column->SetAnchorMax(Vector2::One);
    // With anchors from zero to one, a zero size delta stretches the column exactly to the
    // window's edges.
    column->SetSizeDelta(Vector2::Zero);
    column->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()->SetSpacing(kSpacing);

    engine::InputField* field = AddInputField(column);
    field->SetContentType(engine::InputField::ContentType::Pin);
    // Bound to the host because the lambda holds a plain pointer to the window, which the host
    // owns.
    field->onEndEdit.AddListener(engine::Action<std::string>::Bound(host, [this](std::string text) { CheckValidPassword(text); }));
    passwordInput = field;

    // Named by their labels, so that a tester's script reaches them by path.
    AddButton(column, "Enter", engine::Action<>::Bound(host, [this] { CheckValidPassword(); }))->GetGameObject()->SetName("Enter");
    AddButton(column, "Cancel", engine::Action<>::Bound(host, [this] { LoadFirstScene(); }))->GetGameObject()->SetName("Cancel");
}

void HiddenInformation::AccessWindow::CheckValidPassword() {
    // The field is looked up at the time of the click; if it is gone, nothing is checked.
    if (engine::InputField* field = passwordInput.Get()) CheckValidPassword(field->GetText());
}

void HiddenInformation::AccessWindow::CheckValidPassword(const std::string& text) {
    // The comparison is exact, and an empty target matches no text, not even an empty one. A
    // mismatch leaves the prompt open for another try, and without a handler the one success is
    // not used up.
    if (succeeded_ || OnSuccses.Count() == 0 || targetValue.empty() || text != targetValue) return;
    // One success per prompt: a click on "Enter" ends the edit first, and both would match.
    succeeded_ = true;
    if (destroyWindowOnSuccses) DestroyWindow();
    // A copy: the handler may end this prompt.
    const std::string arg = succsesArg;
    OnSuccses.Invoke(arg);
}

void HiddenInformation::AccessWindow::DestroyWindow() {
    engine::RectTransform* piece = baseTran.Get();
    // Destroys the parent of the window's root, so the canvas goes together with the host
    // component on it.
    if (piece && piece->Parent()) engine::Object::Destroy(piece->Parent()->GetGameObject());
}

void HiddenInformation::AccessWindow::LoadFirstScene() {
    AdsManager::ResetLastInterstitialTime();
    // The success argument doubles as the name of the scene that "Cancel" loads, so callers must
    // pass a scene that can be loaded.
    engine::SceneManager::LoadScene(succsesArg);
}

}  // namespace QLM
