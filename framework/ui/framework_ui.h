#pragma once
namespace QLM {
// Registers the framework's UI components by name. Calling it again changes nothing.
void RegisterFrameworkUi();
}  // namespace QLM
