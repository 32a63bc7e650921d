#pragma once
// Starts a page of challenge levels in the kick scene.

/** The challenge launch. */
class StartChallengeCommand {
public:
    /** Game seconds between the loading overlay and the scene load on the process's first launch. */
    static constexpr float FIRST_LOAD_DELAY = 0.1f;
    /** Launches the session for page pageID (AttemptSession::challenge: level = the page's first level,
     *  three lives, an empty result list) and loads "KickScene": at once when a launch has happened before in this
     *  process, else behind the loading overlay after FIRST_LOAD_DELAY. A page without levels is
     *  refused with a warning. */
    static void excute(int pageID);
};
