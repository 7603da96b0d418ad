/*
 * Registers each game-side component class under its "Linker." text name, so that the type
 * registry knows it by that name. The names must match those used in scenes and templates.
 */
#include "framework/services/linker.h"

#include "engine/core/type_registry.h"

namespace QLM::Linker {

void RegisterLinkers() {
    engine::TypeRegistry::Register<Alignment>("Linker.Alignment");
    engine::TypeRegistry::Register<CanvasBlocker>("Linker.CanvasBlocker");
    engine::TypeRegistry::Register<DialoguePanel>("Linker.DialoguePanel");
    engine::TypeRegistry::Register<PausePanel>("Linker.PausePanel");
    engine::TypeRegistry::Register<PointerClickHandler>("Linker.PointerClickHandler");
    engine::TypeRegistry::Register<QuitMenu>("Linker.QuitMenu");
    engine::TypeRegistry::Register<ServiceFade>("Linker.ServiceFade");
    engine::TypeRegistry::Register<ServiceMessage>("Linker.ServiceMessage");
    // This class derives from QLM::DialoguePanel, as Linker.DialoguePanel does, yet remains a
    // separate registered type.
    engine::TypeRegistry::Register<SettingsPanel>("Linker.SettingsPanel");
    engine::TypeRegistry::Register<SmartAspectRatio>("Linker.SmartAspectRatio");
    engine::TypeRegistry::Register<WarningPanel>("Linker.WarningPanel");
}

}  // namespace QLM::Linker
