#pragma once
// Registers the laboratory's components and the hand-tutorial kit's under their scene names.
namespace game {

void RegisterLaboratoryModule();

}  // namespace game
