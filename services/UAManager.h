#pragma once
// Rewarded and full-screen videos, over the video-ads seam (VideoAdService).
// On this computer there is no video-ads service: no video is ever ready, so
// no ad button shows and nothing is ever rewarded. Only a video watched to
// the end rewards, on every platform. The pacing stamps of full-screen videos
// live with the manager, which lives for the app run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "services/ServiceSlot.h"
#include "services/VideoAdService.h"

#include <functional>
#include <memory>
#include <string>

class LeagueStatusVO;

/** Persistent video-ads manager (persistent-singleton rule at creation). */
class UAManager : public eng::Component {
public:
    /** Placement of rewarded videos; full-screen videos use the service's default (""). */
    static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";

    static inline eng::Weak<UAManager> instance;
    /** The stamps before any full-screen video was shown. */
    static constexpr int NEVER_SHOWN_ROUND = -10;
    static constexpr double NEVER_SHOWN_TIME = 0;

    /** The career's totalWeeks at the last full-screen video (NEVER_SHOWN_ROUND before the first). */
    int lastShowRound = NEVER_SHOWN_ROUND;
    /** nowSeconds at the last full-screen video (NEVER_SHOWN_TIME before the first). */
    double lastShowTime = NEVER_SHOWN_TIME;

    /** The game's id at the video-ads service (a setting). */
    std::string androidGameId;
    /** The reward waiting for the current rewarded video; empty when none. */
    std::function<void()> onRewardHandler;
    /** What runs instead when that video is skipped or fails; empty when none. */
    std::function<void()> onNoRewardHandler;

    /** Plays a rewarded video; callBack runs once if, and only if, it was watched to the end, and
     *  noReward (when given) once if it was skipped or failed. A new request replaces a pending one,
     *  whose handlers then never run. Not ready: logs "reward video not ready", nothing else. */
    void showRewardAD(std::function<void()> callBack, std::function<void()> noReward = {});
    bool isRewardADLoaded() const;
    /** Plays a full-screen video when one is ready and stamps the pacing (the round of career, the
     *  career in memory, when there is one); else "full video not ready". */
    void showFullAD(const LeagueStatusVO* career);
    bool isFullADLoaded() const;
    /** Seconds from 1970-01-01 to the device's local time (the pacing clock). */
    static double nowSeconds();

    /** The service in use (the desktop's unless one was installed). */
    static VideoAdService& service();
    /** Installs a service (null: back to the desktop's); the next manager made initialises it. */
    static void setService(std::unique_ptr<VideoAdService> s);

    void awake() override;

private:
    void onShowResult(VideoAdService::ShowResult r);
    static ServiceSlot<VideoAdService>& slot();
    bool initialised_ = false;
};
