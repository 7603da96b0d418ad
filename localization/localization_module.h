#pragma once
namespace QLM {
// Links localization into the framework (the current language of its messages). Calling it again
// changes nothing.
void RegisterLocalizationModule();
}  // namespace QLM
