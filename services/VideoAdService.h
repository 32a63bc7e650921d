#pragma once
// The seam to a video-ads service: what UAManager needs of it. A platform
// build plugs its service in here; this computer has none, so the desktop
// service supports nothing and never has a video ready. Tests install a
// scripted service that answers as told.

#include <functional>
#include <memory>
#include <string>

/** A video-ads service. Answers come on the main thread. */
class VideoAdService {
public:
    /** How a shown video ended. */
    enum class ShowResult { Finished, Skipped, Failed };

    virtual ~VideoAdService() = default;
    /** Whether the service runs on this platform at all. */
    virtual bool supported() const = 0;
    /** Starts the service with the game's id (only called when supported). */
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    /** A video of the placement is ready to show (empty placement: the service's default). */
    virtual bool isReady(const std::string& placement) const = 0;
    /** Shows a ready video; done hears how it ended. */
    virtual void show(const std::string& placement, std::function<void(ShowResult)> done) = 0;

    /** The service of this computer: unsupported, never ready, shows nothing. */
    static std::unique_ptr<VideoAdService> desktop();
};
