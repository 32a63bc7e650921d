#pragma once
// Taking what an inbox mail gives: its coins, its gems, or its item or free
// energy. A rule: it works on the career record it is given, marks the
// award taken together with the payment, and says what happened; the inbox
// row shows the answer and saves once.

#include "core/career/MailVO.h"
#include "core/data/World.h"

#include <functional>
#include <string>

class LeagueStatusVO;

/** The inbox's award rules (static). */
struct MailClaim {
    enum class Outcome {
        NotFound,     ///< the career holds no such mail
        TakenBefore,  ///< the award was taken already: nothing happens, whatever the taps
        Taken,        ///< paid (or handed over) and marked taken
        EnergyFull,   ///< free energy while the energy is above 5: nothing happens, the award stays for later
    };
    struct Result {
        Outcome outcome = Outcome::NotFound;
        /** The mail as the career holds it after the claim (for the row to show). */
        MailVO mail;
        /** What the claim paid: coins, gems, energy, or the item handed over (0: none). */
        int coins = 0;
        int gems = 0;
        int energy = 0;
        int itemID = 0;
        bool taken() const { return outcome == Outcome::Taken; }
    };

    /** One of the claims, as a screen hands it on. */
    using Rule = std::function<Result(LeagueStatusVO&, int mailID, const std::string& mailType)>;

    /** Energy above this keeps a free-energy mail untaken. */
    static constexpr int ENERGY_FULL_ABOVE = 5;
    /** Energy a free-energy mail gives. */
    static constexpr int FREE_ENERGY = 6;

    /** The mail's coins (none for a mail without coins: it is only marked taken). */
    static Result takeCoins(LeagueStatusVO& career, int mailID, const std::string& mailType);
    /** The mail's gems (the same for gems). */
    static Result takeGems(LeagueStatusVO& career, int mailID, const std::string& mailType);
    /** The mail's item (a free item for its rounds, then put to use from now, local seconds) or its free
     *  energy. */
    static Result takeItem(const World& world, LeagueStatusVO& career, int mailID, const std::string& mailType,
                           double now);
    /** The career's own copy of a mail, or null. */
    static MailVO* find(LeagueStatusVO& career, int mailID, const std::string& mailType);
};
