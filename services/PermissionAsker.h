#pragma once
// Asking for one runtime permission. Held: the answer is true at once.
// Otherwise the system's request is made; only one request is pending, and a
// new ask replaces the pending answer handler, which then never runs.

#include "services/PermissionService.h"
#include "services/ServiceSlot.h"

#include <functional>
#include <memory>
#include <string>

/** The permission request (static). Main thread. */
class PermissionAsker {
public:
    static inline const std::string WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static inline const std::string GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";

    /** The permission asked for by the pending request. */
    static inline std::string currentPremission;
    /** The pending answer handler; empty when none. */
    static inline std::function<void(bool)> callBack;

    static bool hasPermission(const std::string& permission);
    /** callBack(true) at once when held; else one system request, and callBack hears true only when
     *  the answer for that permission is granted (an answer without it counts as denied). */
    static void ask(const std::string& permission, std::function<void(bool)> callBack);

    /** The permission service in use (this computer's unless one was installed). */
    static PermissionService& service();
    static void setService(std::unique_ptr<PermissionService> s);

private:
    static ServiceSlot<PermissionService>& slot();
    static inline int requestNo_ = 0;
};
