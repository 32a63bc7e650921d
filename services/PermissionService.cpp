/*
 * Supplies the desktop permission service, where every check succeeds and a request is granted
 * without any prompt.
 */
#include "services/PermissionService.h"

namespace {

/** A desktop program holds every permission it could ask for. */
class DesktopPermissions : public PermissionService {
public:
    bool has(const std::string&) const override { return true; }
    void request(const std::string& permission, std::function<void(const Answer&)> done) override {
        // The answer arrives before request returns, so a caller must have its own state ready
        // first. An empty handler is allowed.
        if (done) done(Answer{{permission, State::Granted}});
    }
    // Requests here are never denied, so there is no later prompt to offer.
    bool canAskAgain(const std::string&) const override { return false; }
    void openAppSettings(const std::string&) override {}
};

}  // namespace

std::unique_ptr<PermissionService> PermissionService::desktop() {
    return std::make_unique<DesktopPermissions>();
}
