#pragma once
namespace QLM {
// Registers localization's scene components and links localization into the framework (the
// current language and the texts of its messages). Calling it again changes nothing.
void RegisterLocalizationModule();
}  // namespace QLM
