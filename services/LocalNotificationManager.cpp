/*
 * Passes notification calls to the service in the slot, attaching that service just before its
 * first use. Both calls go through pluginObject, so neither reaches a service that has not been
 * attached.
 */
#include "services/LocalNotificationManager.h"

#include "services/ServiceSettings.h"

ServiceSlot<NotificationService>& LocalNotificationManager::slot() {
    static ServiceSlot<NotificationService> s(&NotificationService::desktop);
    return s;
}

std::string LocalNotificationManager::className() {
    return ServiceSettings::NOTIFICATION_BRIDGE_CLASS;
}

NotificationService& LocalNotificationManager::pluginObject() {
    if (!attached_) {
        // Set before attach runs, so a call back into pluginObject from there does not attach a
        // second time.
        attached_ = true;
        slot().get().attach(className(), RECEIVER);
    }
    return slot().get();
}

void LocalNotificationManager::setService(std::unique_ptr<NotificationService> s) {
    slot().set(std::move(s));
    // The new service has not been attached yet; clearing the flag makes the next use do it.
    attached_ = false;
}

void LocalNotificationManager::setNotification(int id, const std::string& title, const std::string& content,
                                               int delaySec) {
    pluginObject().addNotification(title, content, id, delaySec);
}

void LocalNotificationManager::clearAll() {
    pluginObject().clearAllNotifications();
}
