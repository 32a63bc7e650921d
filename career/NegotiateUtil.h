#pragma once
// A club's answer to the player's demands over an offer.

#include "core/career/PendingContractVO.h"

class LeagueStatusVO;

/**
 * Negotiation over a pending offer (static). The club accepts a demand within both of its hidden
 * maxima, counters once on the one term asked over its maximum, and breaks off talks when both are
 * over or after it has countered. The pop-up's slider limits are here too. Main thread.
 */
class NegotiateUtil {
public:
    /** Answers of a request; the pop-up shows the text "nego_res_" followed by the code. */
    static constexpr int NO_ANSWER = 0;
    static constexpr int ACCEPTED = 1;
    static constexpr int COUNTER = 2;
    static constexpr int CLOSED = 3;
    /** A counter-offer raises the term by this share (drawn) of the room left below the maximum. */
    static constexpr float COUNTER_MIN_SHARE = 0.3f;
    static constexpr float COUNTER_MAX_SHARE = 1.0f;
    /** The sliders ask at most this share of the offered salary (rounded up) and fee (cut down). */
    static constexpr float SALARY_SLIDER_SHARE = 0.25f;
    static constexpr float FEE_SLIDER_SHARE = 0.5f;
    /** Negotiation needs at least this many offers not closed. */
    static constexpr int MIN_OPEN_OFFERS = 2;

    /** What a request came to. */
    struct Reply {
        /** NO_ANSWER, ACCEPTED, COUNTER or CLOSED. */
        int answer = NO_ANSWER;
        /** The request reached the club and the offer holds it now (the career wants a save), also when
         *  the club had nothing to answer (no extras asked). */
        bool reached = false;
    };
    /** One request for the offer of club team in career: NO_ANSWER (warning, no change) when there is
     *  no such offer, a contract is signed or the offer is closed or not open to talks; else the club's
     *  answer. Saves nothing: the pop-up saves when the request reached the club. */
    static Reply negotiate(LeagueStatusVO& career, int team, int addSalary, int addtransterFee);
    /** The club's answer to the extras stored in vo, applied to vo. */
    static int clubRespond(PendingContractVO& vo);
    /** The sliders' upper ends for an offer. */
    static int salarySliderMax(const PendingContractVO& vo);
    static int feeSliderMax(const PendingContractVO& vo);
    /** Enough offers are open for talks to make sense (the others stay to fall back on). */
    static bool enoughOpenOffers(const LeagueStatusVO& vo);
};
