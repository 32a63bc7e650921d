/*
 * Provides the desktop video service, which reports itself unsupported and never ready.
 */
#include "services/VideoAdService.h"

namespace {

/** No video-ads service exists on desktop. */
class DesktopVideoAds : public VideoAdService {
public:
    bool supported() const override { return false; }
    void initialize(const std::string&, bool) override {}
    bool isReady(const std::string&) const override { return false; }
    // Drops done without an answer; UAManager tests isReady first, so it never waits on this.
    void show(const std::string&, std::function<void(ShowResult)>) override {}
};

}  // namespace

std::unique_ptr<VideoAdService> VideoAdService::desktop() {
    return std::make_unique<DesktopVideoAds>();
}
