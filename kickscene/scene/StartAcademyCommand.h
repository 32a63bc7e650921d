#pragma once
// Starts a training run (the daily coin kick or its free practice) in the kick scene.

#include "kickscene/AttemptSession.h"

/** The training launch. */
class StartAcademyCommand {
public:
    /** Game seconds between the loading overlay and the scene load. */
    static constexpr float LOAD_DELAY = 0.2f;
    /** Launches a training run from level 1 (AttemptSession::training; fromStartPage says where
     *  leaving it goes), forgets the generated training levels, stamps and saves the career's last
     *  training time unless this is the free practice, and loads "KickScene" behind the loading
     *  overlay. */
    static void excute(bool fromStartPage);
    /** The run again (its pause's retry): as excute(fromStartPage), from where the run before came from. */
    static void excute();
    /** Where a training run is left for (its pause's leave, its result's menu). From the start page:
     *  the hub of the saved career Continue would open (loaded first), else the start page again.
     *  From the career's training card: the career scene, which opens the card again (the start page
     *  when no career is loaded). */
    static void leave();

private:
    static void start(AttemptSession run);
};
