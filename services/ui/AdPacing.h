#pragma once
// What the round-end screens (the mini standings, the round's news card and
// the match-star card) do for the services when they close: the full-screen
// video pacing, and the first-contract achievement of the very first round.

/** The pacing of full-screen videos between rounds. */
class AdPacing {
public:
    /** Weeks that must pass between two full-screen videos (strictly more). */
    static constexpr int WEEKS_BETWEEN = 2;

    /** What the rule looks at. */
    struct Facts {
        bool haveSession = false;           ///< a career session exists
        bool watchedRewardedVideo = false;  ///< the post-match rewarded video was watched this round
        bool noAds = false;                 ///< the player removed ads for good
        int round = 0;                      ///< the career record's round
        int totalWeeks = 0;                 ///< the career record's weeks played
        double now = 0;                     ///< UAManager::nowSeconds
        int lastShowRound = 0;              ///< the manager's lastShowRound
        double lastShowTime = 0;            ///< the manager's lastShowTime
    };
    /** Whether a full-screen video is due: never without a session, after the rewarded video, with
     *  ads removed or at round 1; else when more than WEEKS_BETWEEN weeks or more than
     *  GameConfig::AWARD_AD_INTERVAL_SEC seconds passed since the last one. */
    static bool isDue(const Facts& f);
    /** The facts of now (the career in memory, the session, the stamps). */
    static Facts current();
    /** A round-end screen closes: unlocks the first-contract achievement after season 1's first round, and
     *  asks UAManager for a full-screen video when one is due. Returns whether a video was asked for. */
    static bool onRoundScreenClosed();
};
