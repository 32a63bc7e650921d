#pragma once
// Local notifications, over the notification seam. Nothing in the game
// schedules one yet; on this computer none can be (see NotificationService).

#include "services/NotificationService.h"
#include "services/ServiceSlot.h"

#include <memory>
#include <string>

/** Schedules and clears local notifications (static). */
class LocalNotificationManager {
public:
    /** The plug-in's class path (ServiceSettings::NOTIFICATION_BRIDGE_CLASS). */
    static std::string className();
    /** The object that hears the plug-in's messages. */
    static constexpr const char* RECEIVER = "LocalNotificationManager";

    /** A notification with a title and text, by id, delaySec seconds from now. */
    static void setNotification(int id, const std::string& title, const std::string& content, int delaySec);
    static void clearAll();

    /** The plug-in in use (this computer's unless one was installed); attached on first use. */
    static NotificationService& pluginObject();
    static void setService(std::unique_ptr<NotificationService> s);

private:
    static ServiceSlot<NotificationService>& slot();
    static inline bool attached_ = false;
};
