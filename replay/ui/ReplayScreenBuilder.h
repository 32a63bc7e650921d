#pragma once
// The replay parts of the kick scene: the recorder and player, the three
// replay cameras (forward, back, top: the order a tap on the pitch cycles
// them in) with their lights and scan-line effect, and the replay screen; and
// the templates they use (the screen, the kick burst "prefabs/ShootEffect",
// the screenshot flash and card, the cloud dialogs' least forms).

namespace eng {
class Object;
}

/** Builds the replay parts of "KickScene". */
class ReplayScreenBuilder {
public:
    static void registerTemplates();
    /** Sets the replays' openers in the screen links (core/ui/ScreenLinks.h). */
    static void registerLinks();
    /** Adds the recorder / player, the replay cameras following ball and the replay screen. Outside
     *  replay state the cameras and the screen switch themselves off. */
    static void build(eng::Object* ball);
};
