#pragma once
// The one way gems change during play: the current career's gems and their
// got and used counters.

/** Gems of the current career (static). */
class GemsUtil {
public:
    /** The current career's gems; 0 without a career. */
    static int gems();
    /** Counts a gain into gotGems or a spend into usedGems, then adds value to the gems (floored at 0)
     *  and saves the career when saveNow. Without a current career nothing changes (a warning). Raises
     *  no change notice (callers raise LeagueSession::onGemChange). */
    static void changeGems(int value, bool saveNow);
};
