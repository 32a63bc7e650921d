/*
 * Handles the player's demands on a club's pending contract. negotiate finds the offer, refuses it
 * if it cannot be discussed and stores the demanded extras in it; clubRespond then accepts,
 * counters or closes, changing the offer in place. The other functions give slider limits and
 * count open offers.
 */
#include "career/NegotiateUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "core/career/LeagueStatusVO.h"

#include <algorithm>
#include <cmath>

NegotiateUtil::Reply NegotiateUtil::negotiate(LeagueStatusVO& career, int team, int addSalary, int addtransterFee) {
    PendingContractVO* vo = nullptr;
    for (PendingContractVO& p : career.pendingContracts)
        if (p.team == team) {
            vo = &p;
            break;
        }
    if (!vo) {
        eng::Log::warn(eng::cat("there is no contract from ", team));
        return {};
    }
    // Once a next contract is accepted, no other offer can be negotiated.
    if (career.nextContract) {
        eng::Log::warn(eng::cat("You have accepted a contract ", career.nextContract->team));
        return {};
    }
    if (vo->closed || !vo->canNegotiate) {
        eng::Log::warn(eng::cat("the contract is closed or can't be negotiate ", team));
        return {};
    }
    vo->extraTransterFee = addtransterFee;
    vo->extraSalary = addSalary;
    eng::Log::info(eng::cat("NegotiateCommand ", team, "  ", addSalary, "  ", addtransterFee));
    return {clubRespond(*vo), true};
}

int NegotiateUtil::clubRespond(PendingContractVO& vo) {
    // Asking for nothing changes neither the terms nor the round count, so the offer stays
    // negotiable.
    if (vo.extraSalary == 0 && vo.extraTransterFee == 0) return NO_ANSWER;
    ContractVO& c = vo.contract;
    // Reaching the maximum exactly is still accepted; only going above it counts as over.
    const bool salaryOver = c.salary + vo.extraSalary > vo.maxSalary;
    const bool feeOver = c.transterFee + vo.extraTransterFee > vo.maxTransferFee;
    if (!salaryOver && !feeOver) {
        c.transterFee += vo.extraTransterFee;
        c.salary += vo.extraSalary;
        // The extras are now part of the contract, so they are cleared to keep them from counting
        // twice.
        vo.extraTransterFee = vo.extraSalary = 0;
        vo.canNegotiate = false;
        vo.teamAccepted = true;
        return ACCEPTED;
    }
    // Too much on both terms closes the offer at once; too much on one closes it only if the club
    // has countered before.
    if ((salaryOver && feeOver) || vo.negotiateRounds > 0) {
        vo.closed = true;
        vo.canNegotiate = false;
        return CLOSED;
    }
    // The club meets the player part of the way on the term he asked too much of.
    int& value = salaryOver ? c.salary : c.transterFee;
    const int maximum = salaryOver ? vo.maxSalary : vo.maxTransferFee;
    const float r = eng::Random::range(COUNTER_MIN_SHARE, COUNTER_MAX_SHARE);
    // With 100 offered and a maximum of 150, a share of 0.5 would add 25; an offer already at 150
    // still rises by 1.
    value += std::max(1, static_cast<int>(r * static_cast<float>(maximum - value)));
    // The counter may end one above the maximum, but no higher.
    value = std::min(value, maximum + 1);
    vo.extraTransterFee = vo.extraSalary = 0;
    vo.closed = false;
    vo.canNegotiate = true;
    ++vo.negotiateRounds;
    return COUNTER;
}

int NegotiateUtil::salarySliderMax(const PendingContractVO& vo) {
    // Rounded up, while the fee's limit drops the fraction: 12.4 gives 13 here and 12 there.
    return static_cast<int>(std::ceil(SALARY_SLIDER_SHARE * static_cast<float>(vo.contract.salary)));
}

int NegotiateUtil::feeSliderMax(const PendingContractVO& vo) {
    return static_cast<int>(FEE_SLIDER_SHARE * static_cast<float>(vo.contract.transterFee));
}

bool NegotiateUtil::enoughOpenOffers(const LeagueStatusVO& vo) {
    // An accepted offer still counts as open, since accepting does not set closed.
    const auto open = std::count_if(vo.pendingContracts.begin(), vo.pendingContracts.end(),
                                    [](const PendingContractVO& p) { return !p.closed; });
    return open >= MIN_OPEN_OFFERS;
}
