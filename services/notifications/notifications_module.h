#pragma once
namespace QLM {
// Registers the notification component. Calling it again changes nothing.
void RegisterNotificationsModule();
}  // namespace QLM
