#pragma once
// Starts the current league chance (the situation the league generator has
// already made) in the kick scene.

/** The league launch. */
class StartLeagueKickCommand {
public:
    /** Game seconds between the loading overlay and the scene load. */
    static constexpr float LOAD_DELAY = 0.08f;
    /** Launches the session for a league chance (AttemptSession::leagueChance: level 1, three lives, no
     *  training goals),
     *  forgets the generated training levels and loads "KickScene": at once with now, else behind
     *  the loading overlay after LOAD_DELAY. */
    static void excute(bool now);
};
