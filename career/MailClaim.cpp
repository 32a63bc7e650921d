/*
 * Pays out what an inbox mail gives, straight onto the career record. Each of the three claims
 * first passes the same gate, which looks the mail up and turns away one that is absent or already
 * taken. After that the claim pays, sets awardGot and copies the changed mail into its result.
 * Nothing here saves, so the caller has to store the career after a claim.
 */
#include "career/MailClaim.h"

#include "core/career/LeagueStatusVO.h"
#include "progression/EnergyControler.h"
#include "services/CoinUtil.h"
#include "services/GemsUtil.h"

// Id and type must both match. The pointer leads into career.mails, so it holds only until that
// vector grows or shrinks.
MailVO* MailClaim::find(LeagueStatusVO& career, int mailID, const std::string& mailType) {
    for (MailVO& m : career.mails)
        if (m.id == mailID && m.type == mailType) return &m;
    return nullptr;
}

namespace {

/** The mail untaken, or the answer why nothing happens. */
MailVO* untaken(LeagueStatusVO& career, int mailID, const std::string& mailType, MailClaim::Result& r) {
    MailVO* m = MailClaim::find(career, mailID, mailType);
    if (!m) return nullptr;
    // Copied before the awardGot test, so that a TakenBefore answer still carries the mail for the
    // row to show.
    r.mail = *m;
    if (m->awardGot) {
        r.outcome = MailClaim::Outcome::TakenBefore;
        return nullptr;
    }
    return m;
}

}  // namespace

MailClaim::Result MailClaim::takeCoins(LeagueStatusVO& career, int mailID, const std::string& mailType) {
    Result r;
    MailVO* m = untaken(career, mailID, mailType, r);
    if (!m) return r;
    // Marked and paid together: the one save that follows never holds it taken and unpaid.
    m->awardGot = true;
    if (m->awardCoins > 0) {
        CoinUtil::changeCoin(career, m->awardCoins);
        r.coins = m->awardCoins;
    }
    r.outcome = Outcome::Taken;
    r.mail = *m;
    return r;
}

MailClaim::Result MailClaim::takeGems(LeagueStatusVO& career, int mailID, const std::string& mailType) {
    Result r;
    MailVO* m = untaken(career, mailID, mailType, r);
    if (!m) return r;
    m->awardGot = true;
    if (m->awardGems > 0) {
        GemsUtil::changeGems(career, m->awardGems);
        r.gems = m->awardGems;
    }
    r.outcome = Outcome::Taken;
    r.mail = *m;
    return r;
}

MailClaim::Result MailClaim::takeItem(const World& world, LeagueStatusVO& career, int mailID,
                                      const std::string& mailType, double now) {
    Result r;
    MailVO* m = untaken(career, mailID, mailType, r);
    if (!m) return r;
    // An item goes first: a mail with an item never reaches the energy branch. A mail with neither
    // is only marked taken.
    if (m->itemID != 0) {
        career.addFreeItem(world, m->itemID, m->freeRound);
        career.addUsingItem(world, m->itemID, now);
        r.itemID = m->itemID;
    } else if (m->type == MailVO::FREE_ENERGY) {
        // Energy 5 still passes and is paid 6; energy 6 is refused.
        if (career.energy > ENERGY_FULL_ABOVE) {
            r.outcome = Outcome::EnergyFull;
            return r;  // stays untaken for later
        }
        EnergyControler::addEnergy(career, FREE_ENERGY);
        r.energy = FREE_ENERGY;
    }
    m->awardGot = true;
    r.outcome = Outcome::Taken;
    r.mail = *m;
    return r;
}
