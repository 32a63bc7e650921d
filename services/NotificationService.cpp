/*
 * Supplies the desktop notification service, which takes every call and only logs what was asked.
 * desktop() gives the caller sole ownership of a new one.
 */
#include "services/NotificationService.h"

#include "engine/core/Log.h"

namespace {

class DesktopNotifications : public NotificationService {
public:
    // There is no plug-in to bind to, so both names are ignored.
    void attach(const std::string&, const std::string&) override {}
    // The delay only appears in the log text; no timer is started and the id is not remembered.
    void addNotification(const std::string& title, const std::string& content, int id, int delaySec) override {
        eng::Log::info(eng::cat("notification ", id, " \"", title, "\" (", content, ") in ", delaySec,
                                " s not scheduled: no notification service on this computer"));
    }
    void clearAllNotifications() override {
        eng::Log::info("notifications: nothing to clear, none are scheduled on this computer");
    }
};

}  // namespace

std::unique_ptr<NotificationService> NotificationService::desktop() {
    return std::make_unique<DesktopNotifications>();
}
