/*
 * Ties the quit question to the back key by adding a key handler on enable and removing it on
 * disable. The panel reference decides whether a key press opens the box or closes it.
 */
#include "framework/ui/quit_menu.h"

#include "engine/data/reflect.h"
#include "engine/platform/application.h"
#include "framework/scenes/scene_links.h"
#include "framework/services/key_listener.h"
#include "framework/ui/warning_panel.h"

namespace QLM {

namespace {

// Built anew for adding and for removing, so removal relies on equal object and method making
// equal handlers. The cast picks the overload that takes a key.
KeyListener::Handler BackKeyHandler(QuitMenu* menu) {
    return KeyListener::Handler(menu, static_cast<void (QuitMenu::*)(engine::KeyCode)>(&QuitMenu::ShowQuitDialogue));
}

}  // namespace

void QuitMenu::Reflect(engine::FieldVisitor& f) {
    f("localizationKey", localizationKey);
    f("defaultMessage", defaultMessage);
    f.Method("ShowQuitDialogue", static_cast<void (QuitMenu::*)()>(&QuitMenu::ShowQuitDialogue));
    f.Method("HideDialogue", &QuitMenu::HideDialogue);
}

void QuitMenu::OnEnable() { KeyListener::AddKey(engine::kBackKey, BackKeyHandler(this)); }

void QuitMenu::OnDisable() { KeyListener::OnKeyPressed -= BackKeyHandler(this); }

void QuitMenu::ShowQuitDialogue(engine::KeyCode key) {
    if (key == engine::kBackKey) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
    if (panel) {
        panel->HideMessage();
        return;
    }
    panel = WarningPanel::Show(SceneLinks::GetString(localizationKey, defaultMessage), false, true)
                ->OnAccept(engine::Action<>(&engine::Application::Quit), false)
                ->OnCancel({}, true)
                ->OnFadeClick({}, true);
}

void QuitMenu::HideDialogue() {
    if (panel) panel->HideMessage();
    // Cleared at once, unlike in ShowQuitDialogue, so the next request opens a new box.
    panel = nullptr;
}

}  // namespace QLM
