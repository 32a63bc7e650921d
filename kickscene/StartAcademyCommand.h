#pragma once
// Starts a training run (the daily coin kick or its free practice) in the kick scene.

/** The training launch. */
class StartAcademyCommand {
public:
    /** Game seconds between the loading overlay and the scene load. */
    static constexpr float LOAD_DELAY = 0.2f;
    /** Sets the session for a training run from level 1, forgets the generated training levels,
     *  stamps and saves the career's last training time unless this is the free practice, and loads
     *  "KickScene" behind the loading overlay. */
    static void excute();
    /** Where a training run is left for (its pause's leave, its result's menu): the start page
     *  without a loaded career; the career's hub when the run was started from the start page; else
     *  the career scene, which opens the training card again. */
    static void leave();
};
