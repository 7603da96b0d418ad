#pragma once
namespace RateMePlugin {
// Marks the rate-me offer for the scene switcher (under its qualified name) and registers the
// panel components and the older scene controller. Calling it again changes nothing.
void RegisterRateMeModule();
}  // namespace RateMePlugin
