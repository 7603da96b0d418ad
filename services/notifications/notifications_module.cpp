/*
 * Enters the notification component in the engine's type registry once per process; the reset
 * leaves that flag alone, so the type stays registered across resets.
 */
#include "services/notifications/notifications_module.h"

#include "engine/core/type_registry.h"
#include "services/notifications/native_notifications.h"
#include "services/notifications/notification_builder.h"

namespace QLM {

void RegisterNotificationsModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<NotificationBuilder>("NotificationBuilder");
}

void ResetNotificationsModule() { NativeNotifications::Reset(); }

}  // namespace QLM
