/*
 * Finds the user's first-leg result in a two-leg cup tie and turns it into scores for the second
 * match. of supplies the record, or nothing outside a second knockout leg; aggregate and legGoals
 * then order its goals by today's team1 and team2, and return nothing if the opponent differs.
 */
#include "matchday/FirstLeg.h"

#include "engine/core/Log.h"

#include "simulation/CupSimulator.h"

std::optional<SimpleRoundRecords> FirstLeg::of(const World& world, const LeagueStatusVO& career,
                                               const EncounterVO& evo) {
    if (!evo.isCup()) return std::nullopt;
    const CupStatusVO* status = CupSimulator::getCupStatusVO(evo.cupID, career);
    if (!status || !CupSimulator::isSecondRoundInKnouts(world, status->round, status)) return std::nullopt;
    const TeamStatusVO* me = CupSimulator::myTeamStatus(career, evo.cupID);
    // back needs a non-empty list. It takes the latest record, so today's match must not have been
    // added yet.
    if (!me || me->simpleRoundRecords.empty()) return std::nullopt;
    return me->simpleRoundRecords.back();
}

std::optional<std::pair<int, int>> FirstLeg::aggregate(const SimpleRoundRecords& leg, const MatchResult& today,
                                                       int opponent) {
    if (leg.opponentTeam != opponent) {
        eng::Log::error("wrrong opponent !");
        return std::nullopt;
    }
    // Sides may swap between legs: after a 2-1 win, losing 0-1 today as team2 gives 1+1 and 0+2,
    // so 2-2.
    if (leg.myTeam == today.team1)
        return std::make_pair(today.team1Goals + leg.myTeamGoals, today.team2Goals + leg.opponentGoals);
    return std::make_pair(today.team1Goals + leg.opponentGoals, today.team2Goals + leg.myTeamGoals);
}

std::optional<std::pair<int, int>> FirstLeg::legGoals(const SimpleRoundRecords& leg, const EncounterVO& evo,
                                                      int opponent) {
    if (leg.opponentTeam != opponent) {
        eng::Log::error("wrrong opponent !");
        return std::nullopt;
    }
    if (leg.myTeam == evo.team1) return std::make_pair(leg.myTeamGoals, leg.opponentGoals);
    return std::make_pair(leg.opponentGoals, leg.myTeamGoals);
}
