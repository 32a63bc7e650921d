#pragma once
// The online services' part of every scene and of the game's templates.

/** Registration of the services (static). */
class ServicesSetup {
public:
    /** Registers the services' screens and rows with their child paths. */
    static void registerTemplates();
    /** Creates the persistent services a scene carries: the games service, the analytics hook, the
     *  banner and video ads, the network clock and the app activation. The first copy of each
     *  survives scene loads; a later scene's copies destroy themselves. */
    static void addPersistentServices();
    /** Sets the services' openers in the screen links (core/ui/ScreenLinks.h). */
    static void registerLinks();
};
