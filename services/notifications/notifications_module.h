#pragma once
namespace QLM {
// Registers the notification component. Calling it again changes nothing.
void RegisterNotificationsModule();
// The plug-in's class counts as valid again. Between tests; the game never calls it.
void ResetNotificationsModule();
}  // namespace QLM
