// Asking a club for more: acceptance within its hidden maxima, one counter-offer on the term asked
// over, talks broken off after that or when both terms are over, and the requests that get no answer.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

#include "career/NegotiateUtil.h"
#include "core/career/CookieForLeague.h"

#include <gtest/gtest.h>

namespace {

// Puts requests to NegotiateUtil::negotiate and checks both the reply and what it leaves on the
// offer. The two numbers passed are extras on top of the offer's present terms, not new totals.
// Each outcome sets flags on the offer (teamAccepted, canNegotiate, closed) that decide whether a
// later request is heard, so the order of calls within a test matters. The fixture's career holds
// two offers and is also made the current one in CookieForLeague, which TearDown clears again.
constexpr int CLUB = 2;

struct Negotiation : ::testing::Test {
    eng::test::Harness h;
    std::shared_ptr<LeagueStatusVO> career = std::make_shared<LeagueStatusVO>();

    void SetUp() override {
        CookieForLeague::setCurrentLeagueData(career);
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
        // CLUB's offer has to stay first, because pvo() finds it by index and not by team.
        career->pendingContracts = {offer(CLUB), offer(3)};
    }
    void TearDown() override { CookieForLeague::clearCurrentLeagueData(); }

    /** Salary 40 (at most 45), transfer fee 1000 (at most 1200). */
    static PendingContractVO offer(int team) {
        // The original terms start equal to the present ones, which leaves room for 5 more salary
        // and 200 more fee.
        PendingContractVO p;
        p.team = team;
        p.contract.salary = p.orgSalary = 40;
        p.contract.transterFee = p.orgTransferFee = 1000;
        p.maxSalary = 45;
        p.maxTransferFee = 1200;
        return p;
    }
    // Returns a reference, so assigning offer(CLUB) to it puts the first offer back to its
    // starting state within a test.
    PendingContractVO& pvo() { return career->pendingContracts[0]; }
};

}  // namespace

TEST_F(Negotiation, DemandsWithinBothMaximaAreAcceptedAndEndTheTalks) {
    // 40 + 5 = 45 and 1000 + 200 = 1200: terms that land exactly on both maxima still count as
    // within them.
    EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 5, 200).answer, NegotiateUtil::ACCEPTED);
    EXPECT_EQ(pvo().contract.salary, 45);
    EXPECT_EQ(pvo().contract.transterFee, 1200);
    EXPECT_TRUE(pvo().teamAccepted);
    EXPECT_FALSE(pvo().canNegotiate);
    EXPECT_FALSE(pvo().closed);
    // On acceptance the extras are moved into the contract and cleared, so they can't be counted
    // twice.
    EXPECT_EQ(pvo().extraSalary + pvo().extraTransterFee, 0);
    eng::Log::Capture log;
    // The offer isn't closed here; canNegotiate being false is enough to turn the request away
    // before its amount matters.
    EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 1, 0).answer, NegotiateUtil::NO_ANSWER);
    EXPECT_TRUE(log.hasWarning("the contract is closed or can't be negotiate 2"));
    EXPECT_EQ(pvo().contract.salary, 45);
}

TEST_F(Negotiation, OneTermOverBringsACounterWithinTheRoomLeftThenAnyDemandOverAMaximumEndsTalks) {
    // The counter is drawn at random, so many seeds are tried to check its bounds. 40 + 6 = 46 is
    // over 45, and the counter must fall between 41 and 45, above the old salary but not above the
    // maximum.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::seed(seed);
        // Each seed needs a new offer, since a second demand over a maximum would close the talks
        // instead of bringing a counter.
        pvo() = offer(CLUB);
        EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 6, 0).answer, NegotiateUtil::COUNTER);
        EXPECT_GE(pvo().contract.salary, 41);
        EXPECT_LE(pvo().contract.salary, 45);
        EXPECT_EQ(pvo().contract.transterFee, 1000);
        EXPECT_EQ(pvo().negotiateRounds, 1);
        EXPECT_TRUE(pvo().canNegotiate);
        EXPECT_FALSE(pvo().closed || pvo().teamAccepted);
        EXPECT_EQ(pvo().extraSalary, 0);
        EXPECT_EQ(pvo().orgSalary, 40) << "the first offer is remembered";
    }
    // After a counter, a demand over either maximum closes the offer for good.
    EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 0, 201).answer, NegotiateUtil::CLOSED);
    // The offer still carries the last seed's counter, so the fee of 1000 + 201 = 1201, over 1200,
    // ends the talks.
    EXPECT_TRUE(pvo().closed);
    EXPECT_FALSE(pvo().canNegotiate);
    EXPECT_EQ(pvo().extraTransterFee, 201) << "the refused demand stays on the offer";
    EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 1, 0).answer, NegotiateUtil::NO_ANSWER);

    // Within both maxima after a counter it is still accepted.
    pvo() = offer(CLUB);
    // 1000 + 300 = 1300 brings a counter on the fee alone. The salary is still 40, so asking 5
    // more next reaches 45 and is accepted.
    NegotiateUtil::negotiate(*career, CLUB, 0, 300);
    EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 5, 0).answer, NegotiateUtil::ACCEPTED);
}

TEST_F(Negotiation, ACounterAtTheMaximumEndsOneAbove) {
    // With the salary already at 45 there is no room left, yet a counter still rises by at least
    // 1, so it ends at 46.
    pvo().contract.salary = 45;
    EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 1, 0).answer, NegotiateUtil::COUNTER);
    EXPECT_EQ(pvo().contract.salary, 46);
}

TEST_F(Negotiation, BothTermsOverEndTalksAtOnceAndAskingNothingChangesNothing) {
    // 46 and 1201 are both over, so no counter is made and the salary stays at 40.
    EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 6, 201).answer, NegotiateUtil::CLOSED);
    EXPECT_TRUE(pvo().closed);
    EXPECT_EQ(pvo().contract.salary, 40);

    // The other club's offer is used because the first is now closed. The copy taken before lets
    // the whole offer be compared, not just its terms.
    PendingContractVO& other = career->pendingContracts[1];
    const PendingContractVO before = other;
    EXPECT_EQ(NegotiateUtil::negotiate(*career, 3, 0, 0).answer, NegotiateUtil::NO_ANSWER);
    EXPECT_EQ(other, before);
}

TEST_F(Negotiation, RequestsWithoutAnOpenOfferGetNoAnswer) {
    {
        eng::Log::Capture log;
        EXPECT_EQ(NegotiateUtil::negotiate(*career, 9, 1, 0).answer, NegotiateUtil::NO_ANSWER);
        EXPECT_TRUE(log.hasWarning("there is no contract from 9"));
    }
    // One signed contract stops talks with every club: the request goes to club 2, but the warning
    // names club 3, whose contract was signed.
    career->nextContract = career->pendingContracts[1];
    eng::Log::Capture log;
    EXPECT_EQ(NegotiateUtil::negotiate(*career, CLUB, 1, 0).answer, NegotiateUtil::NO_ANSWER);
    EXPECT_TRUE(log.hasWarning("You have accepted a contract 3"));
    EXPECT_EQ(pvo(), offer(CLUB));
}

TEST_F(Negotiation, TheReplySaysWhetherTheRequestReachedTheClubAndTheRuleSavesNothing) {
    // The pop-up saves exactly when the request reached the club: the offer then holds the extras asked,
    // even when nothing was asked and the club has nothing to answer.
    struct Case {
        // The underscore in signed_ is needed because signed is a C++ keyword.
        const char* what;
        int team, salary, fee;
        bool signed_, closed;
        int answer;
        bool reached;
    } cases[] = {
        {"accepted", CLUB, 5, 200, false, false, NegotiateUtil::ACCEPTED, true},
        {"countered", CLUB, 6, 0, false, false, NegotiateUtil::COUNTER, true},
        {"both over", CLUB, 6, 201, false, false, NegotiateUtil::CLOSED, true},
        {"nothing asked", CLUB, 0, 0, false, false, NegotiateUtil::NO_ANSWER, true},
        {"no such offer", 9, 1, 0, false, false, NegotiateUtil::NO_ANSWER, false},
        {"a contract signed", CLUB, 1, 0, true, false, NegotiateUtil::NO_ANSWER, false},
        {"a closed offer", CLUB, 1, 0, false, true, NegotiateUtil::NO_ANSWER, false},
    };
    eng::Log::Capture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The offer and the signed contract are both set back for each case, as earlier cases
        // accept, counter or close them.
        pvo() = offer(CLUB);
        pvo().closed = c.closed;
        career->nextContract.reset();
        if (c.signed_) career->nextContract = career->pendingContracts[1];
        // A running count of save requests; it must be the same after the call, as saving is left
        // to the caller.
        const int saves = CookieForLeague::saveRequests;
        const NegotiateUtil::Reply r = NegotiateUtil::negotiate(*career, c.team, c.salary, c.fee);
        EXPECT_EQ(r.answer, c.answer);
        // The answer alone can't tell the caller whether to save: NO_ANSWER comes both with and
        // without the request having reached the club.
        EXPECT_EQ(r.reached, c.reached);
        EXPECT_EQ(CookieForLeague::saveRequests, saves);
    }
}

TEST_F(Negotiation, TheSlidersAskAQuarterOfTheSalaryAndHalfTheFeeAndTalksNeedTwoOpenOffers) {
    EXPECT_EQ(NegotiateUtil::salarySliderMax(pvo()), 10);
    EXPECT_EQ(NegotiateUtil::feeSliderMax(pvo()), 500);
    pvo().contract.salary = 41;
    pvo().contract.transterFee = 1001;
    // 41 / 4 = 10.25 becomes 11, while 1001 / 2 = 500.5 becomes 500.
    EXPECT_EQ(NegotiateUtil::salarySliderMax(pvo()), 11) << "rounded up";
    EXPECT_EQ(NegotiateUtil::feeSliderMax(pvo()), 500) << "cut down";

    EXPECT_TRUE(NegotiateUtil::enoughOpenOffers(*career));
    // Closing one of the two offers leaves a single open one, too few to play clubs against each
    // other.
    career->pendingContracts[1].closed = true;
    EXPECT_FALSE(NegotiateUtil::enoughOpenOffers(*career));
    career->pendingContracts[1].closed = false;
    career->pendingContracts[0].teamAccepted = true;
    EXPECT_TRUE(NegotiateUtil::enoughOpenOffers(*career)) << "an accepted offer is still open";
}
