#pragma once
// The seam to a local-notification plug-in. On this computer there is none
// (a desktop notification needs a session message bus that headless runs and
// many desktops lack): the desktop service only writes to the log what it
// does not schedule or clear.

#include <memory>
#include <string>

/** A local-notification plug-in. */
class NotificationService {
public:
    virtual ~NotificationService() = default;
    /** Obtains the plug-in's instance from its class, naming the object that hears its messages. */
    virtual void attach(const std::string& className, const std::string& receiverName) = 0;
    virtual void addNotification(const std::string& title, const std::string& content, int id, int delaySec) = 0;
    virtual void clearAllNotifications() = 0;

    /** This computer's: logs, schedules nothing. */
    static std::unique_ptr<NotificationService> desktop();
};
