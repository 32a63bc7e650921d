#include "services/LocalNotificationManager.h"

#include "services/ServiceSettings.h"

std::unique_ptr<NotificationService>& LocalNotificationManager::slot() {
    static std::unique_ptr<NotificationService> s = NotificationService::desktop();
    return s;
}

std::string LocalNotificationManager::className() {
    return ServiceSettings::NOTIFICATION_BRIDGE_CLASS;
}

NotificationService& LocalNotificationManager::pluginObject() {
    if (!attached_) {
        attached_ = true;
        slot()->attach(className(), RECEIVER);
    }
    return *slot();
}

void LocalNotificationManager::setService(std::unique_ptr<NotificationService> s) {
    slot() = s ? std::move(s) : NotificationService::desktop();
    attached_ = false;
}

void LocalNotificationManager::setNotification(int id, const std::string& title, const std::string& content,
                                               int delaySec) {
    pluginObject().addNotification(title, content, id, delaySec);
}

void LocalNotificationManager::clearAll() {
    pluginObject().clearAllNotifications();
}
