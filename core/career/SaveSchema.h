/*
 * Walks the career record field by field, with one function per type serving both directions.
 * LeagueStatusVO is the root: its function hands each member to ar.field, and members that are
 * records themselves have their own function here. The parameters are non-const references because
 * a reading archive assigns to them. In the binary form a field is known by its position, so
 * swapping two lines of the same type still compiles but loads existing saves into the wrong
 * members.
 */
#pragma once
// The save format of the career record: one serialise function per record, used by every archive for
// both writing and reading (the binary slot file and the XML texts of the history store). A function
// lists every field of its record in declaration order, each with its field name; the binary archive
// writes them in that order, the XML archive names each element after its field.
//
// Changing a record's fields changes the slot format: raise SaveFile::kFormatVersion and read the older
// layout through ar.version().

#include "core/career/BoughtItemVO.h"
#include "core/career/ContractVO.h"
#include "core/career/CupHistoryVO.h"
#include "core/career/CupStatusVO.h"
#include "core/career/CustomTeamVO.h"
#include "core/career/EventMatchResultVO.h"
#include "core/career/HistroyVO.h"
#include "core/career/KnokoutTeam.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/MailVO.h"
#include "core/career/PendingContractVO.h"
#include "core/career/PlayerSkillVO.h"
#include "core/career/RoundRecords.h"
#include "core/career/SimpleRoundRecords.h"
#include "core/career/TeamStatusVO.h"

// Element names of list entries in the XML form.
inline const char* xmlTypeName(const RoundRecords*) {
    // The pointer only selects the overload by its type and is not read, so a null one will do.
    // The text matches the type's name in the code, odd spellings included, and changing it would
    // change the stored XML.
    return "RoundRecords";
}
inline const char* xmlTypeName(const CupHistoryVO*) {
    return "CupHistoryVO";
}
inline const char* xmlTypeName(const HistroyVO*) {
    return "HistroyVO";
}
inline const char* xmlTypeName(const SimpleRoundRecords*) {
    return "SimpleRoundRecords";
}
inline const char* xmlTypeName(const TeamStatusVO*) {
    return "TeamStatusVO";
}
inline const char* xmlTypeName(const KnokoutTeam*) {
    return "KnokoutTeam";
}
inline const char* xmlTypeName(const CupStatusVO*) {
    return "CupStatusVO";
}
inline const char* xmlTypeName(const EventMatchResultVO*) {
    return "EventMatchResultVO";
}
inline const char* xmlTypeName(const PendingContractVO*) {
    return "PendingContractVO";
}
inline const char* xmlTypeName(const MailVO*) {
    return "MailVO";
}
// PlayerSkillVO, CustomTeamVO, ContractVO and LeagueStatusVO have no overload here; a type that
// starts to appear as a list entry needs one for the XML form.
inline const char* xmlTypeName(const BoughtItemVO*) {
    return "BoughtItemVO";
}

// Five ints in a row: with spin and drop exchanged here, a saved spin of 40 and drop of 10 would
// load the other way round without an error. total() is computed from these, so it is not stored.
template <class Ar>
void serialize(Ar& ar, PlayerSkillVO& v) {
    ar.field("power", v.power);
    ar.field("spin", v.spin);
    ar.field("drop", v.drop);
    ar.field("volly", v.volly);
    ar.field("dribble", v.dribble);
}

// Shoot-out goals stay apart from the score: a 1-1 tie settled 4-3 is kept as those four numbers,
// not as 5-4.
template <class Ar>
void serialize(Ar& ar, SimpleRoundRecords& v) {
    ar.field("isHome", v.isHome);
    ar.field("opponentTeam", v.opponentTeam);
    ar.field("myTeam", v.myTeam);
    ar.field("myTeamGoals", v.myTeamGoals);
    ar.field("opponentGoals", v.opponentGoals);
    ar.field("round", v.round);
    ar.field("myPenGoals", v.myPenGoals);
    ar.field("opponentPenGoals", v.opponentPenGoals);
}

// Results are kept as win, lose and draw counts, with no points total among the fields.
template <class Ar>
void serialize(Ar& ar, TeamStatusVO& v) {
    ar.field("id", v.id);
    ar.field("goals", v.goals);
    ar.field("beGoals", v.beGoals);
    ar.field("win", v.win);
    ar.field("lose", v.lose);
    ar.field("draw", v.draw);
    ar.field("playedRound", v.playedRound);
    ar.field("aiPlayerGoals", v.aiPlayerGoals);
    ar.field("aiPlayerAssits", v.aiPlayerAssits);
    ar.field("simpleRoundRecords", v.simpleRoundRecords);
    ar.field("leagueIndex", v.leagueIndex);
    ar.field("cupID", v.cupID);
}

template <class Ar>
void serialize(Ar& ar, KnokoutTeam& v) {
    ar.field("team", v.team);
    ar.field("group", v.group);
    ar.field("done", v.done);
}

// points and isStarMan are stored because the other fields cannot give them back: a shoot-out win
// after 1-1 has 3 points beside a level score, and the computer players' goals and assists that
// decide man of the match are not in this record.
template <class Ar>
void serialize(Ar& ar, RoundRecords& v) {
    ar.field("isHome", v.isHome);
    ar.field("opponentTeam", v.opponentTeam);
    ar.field("myTeam", v.myTeam);
    ar.field("playerGoals", v.playerGoals);
    ar.field("playerMiss", v.playerMiss);
    ar.field("freeKickGoal", v.freeKickGoal);
    ar.field("freeKickMiss", v.freeKickMiss);
    ar.field("keyGoals", v.keyGoals);
    ar.field("assist", v.assist);
    ar.field("passSucess", v.passSucess);
    ar.field("passFail", v.passFail);
    ar.field("dribbleSuccess", v.dribbleSuccess);
    ar.field("dribbleFail", v.dribbleFail);
    ar.field("round", v.round);
    ar.field("points", v.points);
    ar.field("myTeamGoals", v.myTeamGoals);
    ar.field("opponentGoals", v.opponentGoals);
    ar.field("isStarMan", v.isStarMan);
}

// The six knockout lists are handed over with no test around them, whatever round the cup is in.
// Leaving out an empty one would make the reader take the next list in its place.
template <class Ar>
void serialize(Ar& ar, CupStatusVO& v) {
    ar.field("teamsStatus", v.teamsStatus);
    ar.field("knokoutTeams32", v.knokoutTeams32);
    ar.field("knokoutTeams16", v.knokoutTeams16);
    ar.field("knokoutTeams8", v.knokoutTeams8);
    ar.field("knokoutTeams4", v.knokoutTeams4);
    ar.field("knokoutTeams2", v.knokoutTeams2);
    ar.field("knokoutTeams1", v.knokoutTeams1);
    ar.field("cupID", v.cupID);
    ar.field("round", v.round);
    ar.field("records", v.records);
    ar.field("replacedNationalTeam", v.replacedNationalTeam);
}

template <class Ar>
void serialize(Ar& ar, CustomTeamVO& v) {
    ar.field("teamID", v.teamID);
    ar.field("name", v.name);
    ar.field("kit", v.kit);
    ar.field("attackPlayers", v.attackPlayers);
    ar.field("middlePlayers", v.middlePlayers);
}

template <class Ar>
void serialize(Ar& ar, EventMatchResultVO& v) {
    ar.field("id", v.id);
    ar.field("team1Goals", v.team1Goals);
    ar.field("team2Goals", v.team2Goals);
    ar.field("myTeam", v.myTeam);
}

// PendingContractVO holds one of these by value, so a field added here changes the layout of each
// offer as well.
template <class Ar>
void serialize(Ar& ar, ContractVO& v) {
    ar.field("id", v.id);
    ar.field("transterFee", v.transterFee);
    ar.field("salary", v.salary);
    ar.field("goalAward", v.goalAward);
    ar.field("assitAward", v.assitAward);
    ar.field("finalAward", v.finalAward);
    ar.field("goalNum", v.goalNum);
    ar.field("assistNum", v.assistNum);
    ar.field("goalRatio", v.goalRatio);
    ar.field("passRatio", v.passRatio);
    ar.field("dribbleRatio", v.dribbleRatio);
    ar.field("teamOrder", v.teamOrder);
    ar.field("cupOrder", v.cupOrder);
}

// Every member of the struct is listed, so an offer saved in the middle of talks keeps its limits,
// flags and round count. The contract's thirteen fields fall between teamAccepted and orgSalary.
template <class Ar>
void serialize(Ar& ar, PendingContractVO& v) {
    ar.field("extraTransterFee", v.extraTransterFee);
    ar.field("extraSalary", v.extraSalary);
    ar.field("team", v.team);
    ar.field("closed", v.closed);
    ar.field("canNegotiate", v.canNegotiate);
    ar.field("teamAccepted", v.teamAccepted);
    ar.field("contract", v.contract);
    ar.field("orgSalary", v.orgSalary);
    ar.field("orgTransferFee", v.orgTransferFee);
    ar.field("maxSalary", v.maxSalary);
    ar.field("maxTransferFee", v.maxTransferFee);
    ar.field("isCurrentSeaonContract", v.isCurrentSeaonContract);
    ar.field("negotiateRounds", v.negotiateRounds);
}

// readed and awardGot are stored with the mail, so both flags survive a reload.
template <class Ar>
void serialize(Ar& ar, MailVO& v) {
    ar.field("type", v.type);
    ar.field("team", v.team);
    ar.field("readed", v.readed);
    ar.field("awardCoins", v.awardCoins);
    ar.field("awardGems", v.awardGems);
    ar.field("awardGot", v.awardGot);
    ar.field("startRound", v.startRound);
    ar.field("itemID", v.itemID);
    ar.field("freeRound", v.freeRound);
    ar.field("gtNum", v.gtNum);
    ar.field("id", v.id);
}

template <class Ar>
void serialize(Ar& ar, BoughtItemVO& v) {
    ar.field("itemID", v.itemID);
    ar.field("lastUseSeconds", v.lastUseSeconds);
    ar.field("usedRounds", v.usedRounds);
    ar.field("totalUsedRounds", v.totalUsedRounds);
    ar.field("startTime", v.startTime);
}

template <class Ar>
void serialize(Ar& ar, CupHistoryVO& v) {
    ar.field("cupID", v.cupID);
    ar.field("order", v.order);
    ar.field("playerGoals", v.playerGoals);
    ar.field("playerAssists", v.playerAssists);
    ar.field("team", v.team);
    ar.field("playedRounds", v.playedRounds);
    ar.field("goalOrder", v.goalOrder);
    ar.field("assistOrder", v.assistOrder);
}

// careerID needs no version test here, unlike in LeagueStatusVO: slot files hold the history only
// from format 3 on, and the career id came with format 2, so a season in a slot file has it. Only
// the separately stored XML texts can be without it.
template <class Ar>
void serialize(Ar& ar, HistroyVO& v) {
    ar.field("roundRecords", v.roundRecords);
    ar.field("team", v.team);
    ar.field("playerName", v.playerName);
    ar.field("season", v.season);
    ar.field("teamOrder", v.teamOrder);
    ar.field("diffculty", v.diffculty);
    ar.field("scorerOrder", v.scorerOrder);
    ar.field("assistOrder", v.assistOrder);
    ar.field("bestTrainGoals", v.bestTrainGoals);
    ar.field("trainTimes", v.trainTimes);
    ar.field("year", v.year);
    ar.field("age", v.age);
    ar.field("points", v.points);
    ar.field("leagueIndex", v.leagueIndex);
    ar.field("finishContract", v.finishContract);
    ar.field("cupRecords", v.cupRecords);
    // A season stored before career ids (in the older history text) simply lacks it.
    ar.field("careerID", v.careerID);
}

// This one call produces the whole payload. decodePayload starts from a newly made record, so a
// member that an older format lacks keeps the value it was constructed with. It also refuses
// leftover bytes, so a field simply dropped here would make existing files fail to load.
template <class Ar>
void serialize(Ar& ar, LeagueStatusVO& v) {
    ar.field("myPlayerName", v.myPlayerName);
    ar.field("myPlayerNumber", v.myPlayerNumber);
    ar.field("myTeam", v.myTeam);
    ar.field("myNationalTeam", v.myNationalTeam);
    ar.field("myLeagueIndex", v.myLeagueIndex);
    ar.field("joinNationalTeamLv", v.joinNationalTeamLv);
    ar.field("myNation", v.myNation);
    ar.field("difficulty", v.difficulty);
    ar.field("skill", v.skill);
    ar.field("lastAddSKillDex", v.lastAddSKillDex);
    ar.field("lastLevelShowed", v.lastLevelShowed);
    ar.field("lastTrainTime", v.lastTrainTime);
    ar.field("lastGotDailyAwardTime", v.lastGotDailyAwardTime);
    ar.field("getDailyAwardNum", v.getDailyAwardNum);
    ar.field("exp", v.exp);
    ar.field("energyBeginTime", v.energyBeginTime);
    ar.field("cupStatus", v.cupStatus);
    ar.field("teamsStatus", v.teamsStatus);
    ar.field("saveSlotID", v.saveSlotID);
    ar.field("round", v.round);
    ar.field("season", v.season);
    ar.field("date", v.date);
    ar.field("retired", v.retired);
    ar.field("initAge", v.initAge);
    ar.field("customTeamVO", v.customTeamVO);
    ar.field("startYear", v.startYear);
    ar.field("lastWatchADWeek", v.lastWatchADWeek);
    ar.field("bestTrainGoals", v.bestTrainGoals);
    ar.field("finalAwardGot", v.finalAwardGot);
    ar.field("sharedVideo", v.sharedVideo);
    ar.field("energyRecoverFast", v.energyRecoverFast);
    ar.field("moreClothes", v.moreClothes);
    ar.field("gotFreeEnergy", v.gotFreeEnergy);
    ar.field("noLimitEnergyStartTime", v.noLimitEnergyStartTime);
    ar.field("haveNoLimitEnergyItem", v.haveNoLimitEnergyItem);
    ar.field("celeAni", v.celeAni);
    ar.field("boughtCeleAnis", v.boughtCeleAnis);
    ar.field("finishedEvents", v.finishedEvents);
    ar.field("records", v.records);
    ar.field("energy", v.energy);
    ar.field("gems", v.gems);
    ar.field("gotGems", v.gotGems);
    ar.field("usedGems", v.usedGems);
    ar.field("maxReplays", v.maxReplays);
    ar.field("pendingContracts", v.pendingContracts);
    ar.field("mails", v.mails);
    ar.field("myContract", v.myContract);
    ar.field("nextContract", v.nextContract);
    ar.field("totalWeeks", v.totalWeeks);
    ar.field("expectTeams", v.expectTeams);
    ar.field("coin", v.coin);
    ar.field("boughtItems", v.boughtItems);
    ar.field("_usingItemIDs", v._usingItemIDs);
    ar.field("finishContract", v.finishContract);
    // For slot files, version() is kFormatVersion when writing and the file's own number when
    // reading. A format 1 record stops after finishContract and a format 2 record after careerID;
    // without these tests the reader would ask for fields the file does not hold. A further field
    // needs its own test against the raised number.
    if (ar.version() >= 2) ar.field("careerID", v.careerID);  // format 1 careers have none (CareerID::adopted)
    // Before format 3 the history was kept apart, in the stored preferences (CookieForHistory).
    if (ar.version() >= 3) ar.field("history", v.history);
}
