#pragma once
// The gem balance of the career: the only way gems change during play.

/** Gems (static, main thread). */
class GemsUtil {
public:
    /** The career's gems (0 without a career). */
    static int gems();
    /** Adds value (negative to spend), counts it into the gained or spent total, tells the screens
     *  (onGemChange) and saves at once when saveNow. A spend that would go below 0 is refused with a
     *  warning. */
    static void changeGems(int value, bool saveNow);
};
