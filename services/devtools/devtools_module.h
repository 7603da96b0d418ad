#pragma once
namespace QLM {
// Registers the developer tools' components (the hidden door, its click and overlay components and
// the development scripts). Calling it again changes nothing.
void RegisterDevtoolsModule();
}  // namespace QLM
