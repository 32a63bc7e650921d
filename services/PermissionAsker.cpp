/*
 * Answers a permission question at once when the permission is held, and otherwise sends one
 * request and waits for its answer. The pending request lives in static members that the answer
 * reads back, so a request number tells the newest answer from older ones.
 */
#include "services/PermissionAsker.h"

#include "engine/core/Log.h"

ServiceSlot<PermissionService>& PermissionAsker::slot() {
    static ServiceSlot<PermissionService> s(&PermissionService::desktop);
    return s;
}

PermissionService& PermissionAsker::service() {
    return slot().get();
}

void PermissionAsker::setService(std::unique_ptr<PermissionService> s) {
    slot().set(std::move(s));
    // With the handler dropped, a late answer from the old service finds nothing to call.
    callBack = nullptr;
    currentPremission.clear();
}

bool PermissionAsker::hasPermission(const std::string& permission) {
    return service().has(permission);
}

void PermissionAsker::ask(const std::string& permission, std::function<void(bool)> cb) {
    if (hasPermission(permission)) {
        if (cb) cb(true);
        return;
    }
    // Both members are stored before the request goes out, because a service may answer inside
    // request itself.
    currentPremission = permission;
    callBack = std::move(cb);
    // Each answer carries its request's number: if request 1 is answered after request 2 went out,
    // 1 differs from 2 and the answer is dropped.
    const int no = ++requestNo_;
    service().request(permission, [no](const PermissionService::Answer& answer) {
        // Only the newest request is listened to.
        if (no != requestNo_) return;
        eng::Log::info("HandleActionPermissionsRequestCompleted");
        // Moved out and cleared before it runs, so a handler that calls ask again can store a new
        // one without losing it here.
        std::function<void(bool)> handler = std::move(callBack);
        callBack = nullptr;
        auto it = answer.find(currentPremission);
        const bool granted = it != answer.end() && it->second == PermissionService::State::Granted;
        if (it != answer.end())
            eng::Log::info("HandleActionPermissionsRequestCompleted result " + currentPremission + " : " +
                           (granted ? "granted" : "denied"));
        if (handler) handler(granted);
    });
}
