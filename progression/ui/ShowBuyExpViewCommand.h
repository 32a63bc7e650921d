#pragma once
// The top bar's experience button: the shop on its boost tab.

/** Opens the shop's boost tab. */
class ShowBuyExpViewCommand {
public:
    /** Quiet while screens slide or the event result or skill-point screen is up; a red toast
     *  "addExpDisable" while a blocking screen or a match runs; else an open shop switches to the
     *  boosts, or one opens there. */
    static void excute();
};
