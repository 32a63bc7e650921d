#pragma once
// The seam to the platform's runtime permissions. A desktop program needs no
// permission to write its own files or read its accounts, so on this computer
// every permission is held and nothing is ever asked. Tests install a
// scripted service to play the asking flows.

#include <functional>
#include <map>
#include <memory>
#include <string>

/** The platform's permissions. Answers come on the main thread. */
class PermissionService {
public:
    enum class State { Granted, Denied };
    using Answer = std::map<std::string, State>;

    virtual ~PermissionService() = default;
    virtual bool has(const std::string& permission) const = 0;
    /** Shows the system's request for one permission; done hears the answer per permission. */
    virtual void request(const std::string& permission, std::function<void(const Answer&)> done) = 0;
    /** After a denial: whether the system would still show its request (not denied for good). */
    virtual bool canAskAgain(const std::string& permission) const = 0;
    /** Opens the app's system settings page through the platform class at classPath. */
    virtual void openAppSettings(const std::string& classPath) = 0;

    /** This computer's: everything held. */
    static std::unique_ptr<PermissionService> desktop();
};
