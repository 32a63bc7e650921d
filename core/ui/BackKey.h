#pragma once
// Who answers a press of the back key (Escape, the phone's back button). One press closes one thing:
// an open alert takes it first; otherwise the topmost view with a back action takes it (the one whose
// canvas draws last: camera depth, then sorting order, then the later made), and every other back
// handler, the career scene's way back to the start page included, sees the press as used, whatever
// order they update in. A topmost view still moving in or out (its canvas not taking input) takes the
// press and does nothing with it, so the press never falls through to the view under it.

class BackWhenClickESC;

/** The one taker of each back-key press, decided once per frame. */
class BackKey {
public:
    /** Whether the back key went down in this frame and something on screen took it. */
    static bool takenThisFrame();
    /** The view back action that acts on this frame's press; null when there is no press, an alert
     *  has it, no view wants it, or the topmost view is still moving. */
    static BackWhenClickESC* actingHandler();
    /** Notes that this frame's press was taken outside the view back actions (an alert closing on it). */
    static void markTaken();
};
