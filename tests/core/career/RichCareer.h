/*
 * Generates a large career record and a matching season history from a seeded random generator, as
 * input for save and history tests. The record is built league by league, then cup by cup, from
 * the same round and team helpers, and the rest is filled with fixed or index-based values. All
 * helpers draw from one generator passed by reference, so adding, removing or reordering a draw
 * changes every random value after it. Some fixed values depend on each other, such as the user's
 * team id and its league, and have to be changed together.
 */
#pragma once
// A career record as it looks late in a long career: every league's table full, cups drawn and
// played, a full inbox, items, offers, event results and history. Deterministic for a seed.

#include "engine/core/Random.h"

#include "core/career/HistroyVO.h"
#include "core/career/LeagueStatusVO.h"

#include <string>
#include <vector>

namespace richcareer {

/** Size of the made-up world, close to the shipped one at its largest. */
struct Shape {
    // With the defaults, 8 * 3 * 20 = 480 teams are made, so the ids in the league tables run from
    // 1 to 480.
    int nations = 8;
    int divisions = 3;
    int teamsPerLeague = 20;
    int roundsPlayed = 38;  ///< rounds each team has played
    int cups = 9;
    int cupTeams = 32;
};

inline RoundRecords roundRecord(eng::Rng& g, int round) {
    RoundRecords r;
    // The upper bound of range is exclusive, so this draws 0 or 1. The same holds below: points
    // come out as 0 or 3, and the star flag is set about one time in five.
    r.isHome = g.range(0, 2) == 1;
    r.opponentTeam = g.range(1, 400);
    r.myTeam = 45;
    r.playerGoals = g.range(0, 4);
    r.playerMiss = g.range(0, 5);
    r.freeKickGoal = g.range(0, 2);
    r.freeKickMiss = g.range(0, 3);
    r.keyGoals = g.range(0, 2);
    r.assist = g.range(0, 3);
    r.passSucess = g.range(0, 9);
    r.passFail = g.range(0, 4);
    r.dribbleSuccess = g.range(0, 6);
    r.dribbleFail = g.range(0, 4);
    r.round = round;
    r.points = g.range(0, 2) * 3;
    r.myTeamGoals = g.range(0, 6);
    r.opponentGoals = g.range(0, 5);
    r.isStarMan = g.range(0, 5) == 0;
    return r;
}

inline TeamStatusVO teamRecord(eng::Rng& g, int id, int rounds) {
    TeamStatusVO t;
    t.id = id;
    // Gives four to six players; the index draws in the loop use the vector's size as exclusive
    // bound and so stay inside it.
    t.aiPlayerGoals.resize(static_cast<size_t>(g.range(4, 7)));
    t.aiPlayerAssits.resize(static_cast<size_t>(g.range(4, 7)));
    for (int r = 1; r <= rounds; ++r) {
        SimpleRoundRecords s;
        s.isHome = r % 2 == 0;
        s.myTeam = id;
        s.opponentTeam = g.range(1, 400);
        s.myTeamGoals = g.range(0, 6);
        s.opponentGoals = g.range(0, 6);
        s.round = r;
        t.simpleRoundRecords.push_back(s);
        // The totals are summed from the same rounds that are stored, so goals, results and played
        // rounds agree with the round list.
        t.goals += s.myTeamGoals;
        t.beGoals += s.opponentGoals;
        if (s.myTeamGoals > s.opponentGoals)
            ++t.win;
        else if (s.myTeamGoals < s.opponentGoals)
            ++t.lose;
        else
            ++t.draw;
        ++t.playedRound;
        // One goal and one assist go to a random player each round, whatever the score, so each of
        // these lists adds up to the number of rounds.
        t.aiPlayerGoals[static_cast<size_t>(g.range(0, static_cast<int>(t.aiPlayerGoals.size())))] += 1;
        t.aiPlayerAssits[static_cast<size_t>(g.range(0, static_cast<int>(t.aiPlayerAssits.size())))] += 1;
    }
    return t;
}

/** The rich record. Leagues enter the map in an order that is not sorted, to catch a sorting map. */
inline LeagueStatusVO make(uint64_t seed = 7, const Shape& shape = {}) {
    eng::Rng g(seed);
    LeagueStatusVO v;
    v.myPlayerName = "Tomás Ødegård-Reyes";  // non-ASCII on purpose
    v.careerID = "career-" + std::to_string(seed);
    v.myTeam = 45;
    v.myNationalTeam = 10015;
    // Ids are handed out in creation order starting with nation 8: 1 to 20 go to 8_1, 21 to 40 to
    // 8_2 and 41 to 60 to 8_3. Another team count or nation count in the shape can move team 45
    // elsewhere, and the lookup of the user's team would then fail.
    v.myLeagueIndex = "8_3";  // team 45 plays there
    v.joinNationalTeamLv = 12;
    v.myNation = 15;
    v.skill = {61, 40, 37, 22, 80};
    v.lastAddSKillDex = 3;
    v.lastLevelShowed = 33;
    v.lastTrainTime = 1714000000.25;
    v.lastGotDailyAwardTime = 1714086400.5;
    v.getDailyAwardNum = 44;
    v.exp = 98765;
    v.energyBeginTime = 1714090000.125;
    int id = 1;
    // Counting down puts 8_1 first and 1_3 last, the order that a sorting map would lose.
    for (int n = shape.nations; n >= 1; --n)
        for (int d = 1; d <= shape.divisions; ++d) {
            std::string index = std::to_string(n) + "_" + std::to_string(d);
            auto& list = v.teamsStatus[index];
            for (int t = 0; t < shape.teamsPerLeague; ++t) {
                list.push_back(teamRecord(g, id++, shape.roundsPlayed));
                list.back().leagueIndex = index;
            }
        }
    for (int c = 0; c < shape.cups; ++c) {
        CupStatusVO cup;
        cup.cupID = 100 + c;
        cup.round = g.range(1, 9);
        cup.replacedNationalTeam = c == 0 ? 10042 : 0;
        for (int t = 0; t < shape.cupTeams; ++t) {
            // By now id is one past the last league team, so the draw stays within existing ids.
            // The same team can be drawn more than once.
            cup.teamsStatus.push_back(teamRecord(g, g.range(1, id), 6));
            cup.teamsStatus.back().cupID = cup.cupID;
            // Dividing by 4 gives four neighbouring teams the same number, 0 to 7 for 32 teams.
            // The smaller rounds divide by 2 and so number pairs.
            cup.knokoutTeams32.push_back({cup.teamsStatus.back().id, t / 4, false});
        }
        for (int k = 0; k < 16; ++k) cup.knokoutTeams16.push_back({g.range(1, id), k / 2, false});
        for (int k = 0; k < 8; ++k) cup.knokoutTeams8.push_back({g.range(1, id), k / 2, false});
        for (int k = 0; k < 4; ++k) cup.knokoutTeams4.push_back({g.range(1, id), k / 2, false});
        cup.knokoutTeams2 = {{3, 0, false}, {4, 0, false}};
        cup.knokoutTeams1 = {{1, 0, false}, {2, 0, true}};
        for (int r = 1; r <= 6; ++r) cup.records.push_back(roundRecord(g, r));
        v.cupStatus.push_back(std::move(cup));
    }
    v.saveSlotID = 2;
    v.round = 31;
    v.season = 14;
    v.date = "3/7/2018";
    v.initAge = 17;
    v.customTeamVO = {45, "Harbour Lions", 7, {"Ayo Brandt", "Luca Mirren"}, {"Sten Oduya", "Pim Vos"}};
    v.lastWatchADWeek = 401;
    v.bestTrainGoals = 23;
    v.finalAwardGot = true;
    v.energyRecoverFast = true;
    v.gotFreeEnergy = true;
    v.noLimitEnergyStartTime = 1714000123.75;
    v.haveNoLimitEnergyItem = true;
    v.celeAni = 4;
    v.boughtCeleAnis = {4, 9};
    for (int e = 0; e < 12; ++e) v.finishedEvents.push_back({"event_" + std::to_string(e), 3, e % 3, 45});
    // Round 31 is the current one, so records exist for rounds 1 to 30. This loop needs the round
    // to be set before it.
    for (int r = 1; r < v.round; ++r) v.records.push_back(roundRecord(g, r));
    v.energy = 3;
    // The three gem numbers agree: 340 got minus 283 used leaves 57.
    v.gems = 57;
    v.gotGems = 340;
    v.usedGems = 283;
    v.maxReplays = 25;
    for (int p = 0; p < 6; ++p) {
        PendingContractVO o;
        o.team = 100 + p;
        // One offer of the six is closed and another cannot be negotiated, so both flags occur
        // with both values.
        o.closed = p == 2;
        o.canNegotiate = p != 3;
        o.contract.salary = 900 + p;
        o.contract.goalRatio = 0.35f;
        o.contract.passRatio = 0.6f + 0.01f * static_cast<float>(p);
        o.contract.teamOrder = -1;
        o.maxSalary = 2000;
        o.negotiateRounds = p;
        v.pendingContracts.push_back(o);
    }
    for (int m = 0; m < 40; ++m) {
        MailVO mail;
        mail.type = m % 2 ? MailVO::CLUB_WIN_3 : MailVO::FREE_SHOES;
        mail.team = 45;
        mail.readed = m % 3 == 0;
        mail.awardCoins = 100 * m;
        mail.awardGems = m % 5;
        mail.awardGot = m % 4 == 0;
        mail.startRound = m;
        mail.itemID = m % 7;
        mail.id = m;
        v.mails.push_back(mail);
    }
    ContractVO c;
    c.transterFee = 250000;
    c.salary = 1800;
    c.goalAward = 400;
    c.assitAward = 200;
    c.finalAward = 50000;
    c.goalNum = 18;
    c.assistNum = 9;
    c.goalRatio = 0.45f;
    c.passRatio = 0.7f;
    c.teamOrder = 4;
    c.cupOrder = 8;
    v.myContract = c;
    PendingContractVO next;
    next.team = 77;
    next.contract = c;
    // The current contract already holds its own copy, so the higher salary affects only the next
    // one.
    next.contract.salary = 2500;
    v.nextContract = next;
    v.totalWeeks = 530;
    v.expectTeams = {12, 99, 140};
    v.coin = 1234567;
    // The ids are 1 to 20 and then 120 to 123, a mix of low and high numbers. The equipped ids 3,
    // 7 and 121 are all among them.
    for (int i = 0; i < 24; ++i)
        v.boughtItems.push_back({i < 20 ? i + 1 : 100 + i, 1714000000.0 + i, i, i * 2, 1713000000.5});
    v._usingItemIDs = {3, 7, 121};
    v.finishContract = true;
    return v;
}

/** A history of finished seasons for the same career. */
inline std::vector<HistroyVO> history(int seasons = 13, uint64_t seed = 11) {
    // The generator is separate from the record's, so changes to the record's draws leave the
    // history alone.
    eng::Rng g(seed);
    std::vector<HistroyVO> out;
    for (int s = 1; s <= seasons; ++s) {
        HistroyVO h;
        for (int r = 1; r <= 38; ++r) h.roundRecords.push_back(roundRecord(g, r));
        h.team = 45;
        h.playerName = "Tomás <Ødegård> & \"Reyes\"";
        h.season = s;
        h.teamOrder = g.range(1, 21);
        // Seasons 4, 8 and 12 of the default 13 get -1 and skip the draw, so changing this
        // condition shifts the random values that follow.
        h.scorerOrder = s % 4 == 0 ? -1 : g.range(1, 20);
        h.assistOrder = g.range(1, 20);
        h.bestTrainGoals = s;
        // Season 1 gives 2017 and age 17, the same as a new record's first season.
        h.year = 2016 + s;
        h.age = 16 + s;
        h.points = g.range(20, 90);
        h.leagueIndex = "3_1";
        h.finishContract = s % 2 == 0;
        h.cupRecords.push_back({100, 8, 2, 1, 45, 7, 3, -1});
        out.push_back(std::move(h));
    }
    return out;
}

}  // namespace richcareer
