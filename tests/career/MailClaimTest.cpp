// The inbox's award rules on a career record of the test's own, with no screen and no current career:
// each award is paid once together with its mark, a mail without an amount is only marked, free energy
// waits while the meter is above 5, and an item is handed over for the mail's rounds.

#include "career/MailClaim.h"
#include "core/career/LeagueStatusVO.h"

#include <gtest/gtest.h>

namespace {

// Builds a mail that carries just the award a test names. The amounts default to 0, so a mail made
// from its type alone has nothing to pay, and every mail gets 4 free rounds.
MailVO mail(const std::string& type, int coins = 0, int gems = 0, int item = 0) {
    MailVO m;
    m.type = type;
    m.awardCoins = coins;
    m.awardGems = gems;
    m.itemID = item;
    m.freeRound = 4;
    return m;
}

struct MailClaimRules : ::testing::Test {
    LeagueStatusVO career;
    // Gives the mail its position in the list as id, so the first is 0. The returned reference
    // points into the vector and holds until the next push_back or until the career is replaced.
    MailVO& add(MailVO m) {
        m.id = static_cast<int>(career.mails.size());
        career.mails.push_back(m);
        return career.mails.back();
    }
};

TEST_F(MailClaimRules, EachAwardIsPaidOnceWithItsMark) {
    struct Case {
        const char* what;
        MailVO m;
        // A function pointer lets the coin and gem rules share one loop, since both take the
        // career, a mail id and a mail type.
        MailClaim::Result (*rule)(LeagueStatusVO&, int, const std::string&);
        int coins, gems;  // the balance after one claim
    } cases[] = {
        {"coins", mail(MailVO::REVIEW, 300), &MailClaim::takeCoins, 310, 2},
        {"a coin button without coins", mail(MailVO::REVIEW, 0), &MailClaim::takeCoins, 10, 2},
        {"gems", mail(MailVO::FREE_GEMS, 0, 5), &MailClaim::takeGems, 10, 7},
    };
    for (const Case& c : cases) {
        // A fresh career empties the mail list too, so the mail added below gets id 0 again and no
        // earlier payment can leak into the balance.
        career = LeagueStatusVO();
        career.coin = 10;
        career.gems = 2;
        const MailVO& m = add(c.m);
        const MailClaim::Result first = c.rule(career, m.id, m.type);
        // A mail with nothing to pay still counts as taken: with 0 coins the balance stays at 10,
        // yet the mark is set. With 300 coins it goes from 10 to 310.
        EXPECT_EQ(first.outcome, MailClaim::Outcome::Taken) << c.what;
        EXPECT_TRUE(first.mail.awardGot) << c.what;
        EXPECT_TRUE(career.mails.front().awardGot) << c.what;
        const MailClaim::Result again = c.rule(career, m.id, m.type);
        EXPECT_EQ(again.outcome, MailClaim::Outcome::TakenBefore) << c.what;
        // The second claim must report nothing paid, and the balances below, read after both
        // claims, prove that nothing was added twice.
        EXPECT_EQ(again.coins + again.gems, 0) << c.what;
        EXPECT_EQ(career.coin, c.coins) << c.what;
        EXPECT_EQ(career.gems, c.gems) << c.what;
    }
}

TEST_F(MailClaimRules, FreeEnergyWaitsWhileTheMeterIsAboveFive) {
    const MailVO& m = add(mail(MailVO::FREE_ENERGY));
    // 6 is above the limit of 5, so the claim is refused without setting the mark. That is what
    // allows the same mail to be claimed again below, at 2.
    career.energy = 6;
    EXPECT_EQ(MailClaim::takeItem(World::loaded(), career, m.id, m.type, 0).outcome, MailClaim::Outcome::EnergyFull);
    EXPECT_FALSE(career.mails.front().awardGot) << "it stays to be taken later";
    EXPECT_EQ(career.energy, 6);
    career.energy = 2;
    const MailClaim::Result r = MailClaim::takeItem(World::loaded(), career, m.id, m.type, 0);
    EXPECT_TRUE(r.taken());
    // The result names the whole gift, not the change in the meter, which stops at 6.
    EXPECT_EQ(r.energy, MailClaim::FREE_ENERGY);
    EXPECT_EQ(career.energy, 6) << "capped at a full meter";
}

TEST_F(MailClaimRules, AnItemIsHandedOverForTheMailsRoundsAndPutToUse) {
    const MailVO& m = add(mail(MailVO::FREE_SHOES, 0, 0, 1));
    const MailClaim::Result r = MailClaim::takeItem(World::loaded(), career, m.id, m.type, 0);
    EXPECT_TRUE(r.taken());
    EXPECT_EQ(r.itemID, 1);
    // findBoughtItem gives a pointer that is null when the career does not own the item, so this
    // shows that the claim really handed item 1 over.
    ASSERT_NE(career.findBoughtItem(1), nullptr);
    EXPECT_FALSE(MailClaim::takeItem(World::loaded(), career, m.id, m.type, 0).taken());
}

TEST_F(MailClaimRules, AMailTheCareerDoesNotHoldChangesNothing) {
    add(mail(MailVO::REVIEW, 300));
    career.coin = 10;
    // The one mail in the list has id 0, so 7 matches nothing. The next claim uses the right id
    // with the wrong type: both have to match before anything is paid.
    EXPECT_EQ(MailClaim::takeCoins(career, 7, MailVO::REVIEW).outcome, MailClaim::Outcome::NotFound);
    EXPECT_EQ(MailClaim::takeCoins(career, 0, MailVO::FREE_GEMS).outcome, MailClaim::Outcome::NotFound)
        << "an id of another type";
    EXPECT_EQ(career.coin, 10);
}

}  // namespace
