// How each chance of the live match ends (part of MatchSimulator): the
// opponent's chances are decided on the spot by a weighted draw that leans
// towards the user, the user's chances go to the kick scene and come back,
// and the outcome step books goals, scorers, assists and the user's figures.

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "core/GlobalSetting.h"
#include "core/behaviours/MessageTable.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/ShoesBuff.h"
#include "core/data/TeamsConfigProxy.h"
#include "kickscene/DifficultyUtil.h"
#include "kickscene/LevelDataCondition.h"
#include "simulation/MatchSession.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>

namespace {

/** The opponent chance rule's tuning. */
constexpr float PENALTY_NO_GOAL = 0.2f;        ///< e of an opponent penalty
constexpr float CUP_OPPONENT_FACTOR = 1.2f;    ///< a cup opponent's strength factor
constexpr float MAX_CUP_STRENGTH = 99;         ///< and its cap
constexpr int LATE_STREAK_ROUND = 14;          ///< the winning-run factor applies from this round of season 1
constexpr float STRONGER_DEFENCE = 1.2f;       ///< e factor when the defence is the stronger side
constexpr float WEAKER_DEFENCE = 1.1f;         ///< and when it is not
constexpr float DEFENCE_BOOST_CHANCE = 0.25f;  ///< the defence boost stops a chance when a draw is at most this
constexpr float AI_ASSIST_ABOVE = 0.45f;       ///< a computer assist when a uniform 0..1 is above this

/** e factor after a run of `wins` league wins (2 or more). */
float winRunFactor(int wins) {
    if (wins >= 5) return 0.6f;
    if (wins == 4) return 0.7f;
    if (wins == 3) return 0.8f;
    return 0.9f;
}

}  // namespace

float MatchSimulator::getAttack(int team) const {
    TeamVOPtr t = _world->teams.getTeamVOByID(team, _career.get());
    const float a = t ? t->ability : 0;
    if (team == _myTeam) return a * GlobalSetting::myAbilityMultiper;
    if (_isCup) return std::min(MAX_CUP_STRENGTH, a * CUP_OPPONENT_FACTOR);
    return a;
}

float MatchSimulator::noGoalChance(const MatchEventVO& vo) const {
    if (!result) return 1;
    const int att = vo.attackTeam, def = vo.defenceTeam();
    const int oppG = opponentTeamGoals(), myG = myTeamGoals(), diff = oppG - myG;
    const int miss = result->playerMiss + result->passFail + result->dribbleFail;
    const float D = getDefence(def), A = getAttack(att);
    float e = vo.action == KickType::PENALTY ? PENALTY_NO_GOAL : (D + A > 0 ? D / (D + A) : 0.5f);
    float f = e;
    if (_evo.isLeague()) {
        const LeagueStatusVO* career = _career.get();
        int i = 0, j = 0;
        if (career) {
            const auto& recs = career->records;
            for (auto it = recs.rbegin(); it != recs.rend() && it->points == 3; ++it) ++i;
            for (auto it = recs.rbegin(); it != recs.rend() && it->points <= 2; ++it) ++j;
        }
        const bool earlySeason = career && career->season == 1 && career->round < LATE_STREAK_ROUND;
        bool streak = false;
        if (oppG >= myG && j >= 2) e *= 1 + static_cast<float>(diff + j) / 10;
        if (oppG <= miss && !earlySeason && i >= 2) {
            e *= winRunFactor(i);
            streak = true;
        } else if (i >= 2) {
            streak = true;
        } else if (j < 2) {
            e *= D > A ? STRONGER_DEFENCE : WEAKER_DEFENCE;
        }
        // The opponent cannot score more than the user has wasted, unless the user is on a winning run.
        f = streak || oppG < miss ? e : 1;
    } else {
        f = D > A ? e * STRONGER_DEFENCE : e;
    }
    const MatchEventManager* em = _eventManager.get();
    const float r = DifficultyUtil::getGoalRatioByPlayerMiss(*_world, _career.get(), miss,
                                                             em ? em->totalPlayerTriggerNum : 0, _evo);
    const float strength = A > 0 ? D / A : 1;
    float g = f * r;
    if (miss <= 3 && ((oppG >= 1 && strength >= 1.5f) || (oppG >= 2 && strength >= 1.3f))) g = 1;
    float h = D > A && miss == 0 ? 1 : g;
    if (_evo.isLeague()) {
        if (oppG >= DifficultyUtil::getEnemeyMaxGoals(_career.get())) h = 1;
        if (diff >= DifficultyUtil::getEnemeyMaxMoreGoals(*_world, _career.get(), &_evo)) h = 1;
    }
    const int L = leftOpponenetChance();
    if (miss == 0 && L == 0) h = 1;
    float m = miss <= 1 && diff >= 1 ? 1 : h;
    if (diff >= 1 && leftMyShootChance() == 0) m = 1;
    return m;
}

bool MatchSimulator::calIsGoal(MatchEventVO& vo) {
    if (isMyChance(vo) || !vo.isChance() || !result) return false;
    float m = noGoalChance(vo);
    MatchSession* session = MatchSession::instance.get();
    if (session && !session->defenceBoostWorked && ShoesBuff::defenceBoost(_world->items(), _career.get())) {
        const int diff = opponentTeamGoals() - myTeamGoals();
        if (eng::Random::value() <= DEFENCE_BOOST_CHANCE || diff > 1 || leftOpponenetChance() == 0) {
            session->defenceBoostWorked = true;
            m = 1;
        }
    }
    if (vo.isExtraTime) m = 0;
    return eng::Random::range(0.0001f, 0.9999f) >= m;
}

void MatchSimulator::recordAIAssist(int team) {
    if (MatchEventPtr now = currentMatchEvent(); now && now->action == KickType::FREEKICK) return;
    if (eng::Random::value() <= AI_ASSIST_ABOVE) return;
    TeamVOPtr t = _world->teams.getTeamVOByID(team, _career.get());
    if (!t || t->middlePlayers.empty() || !result) return;
    const int dex = eng::Random::range(0, static_cast<int>(t->middlePlayers.size()));
    (team == result->team1 ? result->team1AssitsPlayers : result->team2AssitsPlayers).push_back(dex);
}

void MatchSimulator::recordOutcome(MatchEventVO& vo) {
    if (!result) return;
    MatchResult& r = *result;
    const bool mine = isMyChance(vo);
    const bool shot = !vo.isPass() && !vo.isDribble();
    if (!vo.isWin) {
        if (!mine) return;
        if (vo.isPass())
            ++r.passFail;
        else if (vo.isDribble())
            ++r.dribbleFail;
        else {
            ++r.playerMiss;
            if (vo.action == KickType::FREEKICK) ++r.freeKickMiss;
        }
        return;
    }
    if (vo.isExtraTime) _goalInET = true;
    if (mine) {
        if (vo.isPass())
            ++r.passSucess;
        else if (vo.isDribble())
            ++r.dribbleSucess;
        else {
            if (vo.isMyPlayerGoal) {
                ++r.playerGoals;
                const bool late = !_isFirstHalf && !_isExtraMatchTime && _currentTime >= _totalTime;
                if (late && myTeamGoals() <= opponentTeamGoals()) ++r.keyGoal;
                if (vo.action == KickType::FREEKICK) ++r.freeKickGoal;
            }
            if (vo.isMyPlayerAssist) ++r.playerAssist;
            if (!vo.isMyPlayerGoal) ++r.teamateGoals;
        }
    }
    if (!shot) return;
    const bool first = vo.attackTeam == r.team1;
    if (!vo.isMyPlayerGoal) {
        TeamVOPtr t = _world->teams.getTeamVOByID(vo.attackTeam, _career.get());
        if (t && !t->attackPlayers.empty()) {
            // The opponent's scorer is the attacker its chance's lines named; a team-mate who scores
            // from the user's chance is drawn now.
            if (mine) drawShooter(vo);
            (first ? r.team1GoalPlayers : r.team2GoalPlayers).push_back(vo.shootPlayerDex);
        } else {
            eng::Log::warn("team " + std::to_string(vo.attackTeam) +
                           " has no attacker names; its goal lists no scorer");
        }
    }
    ++(first ? r.team1Goals : r.team2Goals);
    if (!vo.isMyPlayerAssist) recordAIAssist(vo.attackTeam);
}

void MatchSimulator::drawShooter(MatchEventVO& vo) const {
    TeamVOPtr t = _world->teams.getTeamVOByID(vo.attackTeam, _career.get());
    if (t && !t->attackPlayers.empty())
        vo.shootPlayerDex = eng::Random::range(0, static_cast<int>(t->attackPlayers.size()));
}

// ---------------------------------------------------------------- the kick scene's round trip

void MatchSimulator::goKickScene(const MatchEventVO& vo) {
    _isWaitingPlayerOperate = true;
    LevelDataCondition c;
    c.kickType = vo.action;
    c.isEasyShoot = easyShot();
    c.isGT = vo.isGoalAttempt;
    MatchSession* session = MatchSession::instance.get();
    if (session) session->pendingChance = c;
    // The view on the object lays the chance out and starts the kick scene (startPendingLeagueChance).
    if (MessageTable::send(object(), MSG_GO_KICK_SCENE) == 0) {
        eng::Log::warn("no screen starts the kick scene; the chance is lost");
        if (session) session->pendingChance.reset();
        onPlayerOprateDone(PlayerControlResultVO{});
    }
}

void MatchSimulator::onPlayerOprateDone(const PlayerControlResultVO& res) {
    ++_playerControlTimes;
    MatchEventPtr now = currentMatchEvent();
    if (now) {
        if (!now->isPass() && !now->isDribble()) ++_playerShootTimes;
        now->isWin = res.isWin;
        now->isMyPlayerGoal = res.isGoal;
        now->isMyPlayerAssist = res.isAssist;
        now->isMyFault = res.isMyFault;
        now->passNum = res.passNum;
    } else {
        eng::Log::warn("a chance came back at minute " + std::to_string(currentFullTime()) +
                       " without an event to hold its outcome");
    }
    _isWaitingPlayerOperate = false;
}

void MatchSimulator::addReplay(std::shared_ptr<ReplayData> data, bool, bool isMiss, bool) {
    if (!data) return;
    // Stamped with the match minute as the clock shows it (extra time counts on from 90).
    data->time = currentFullTime();
    replays.push_back({std::move(data), std::string(), isMiss ? 0 : 1});
}
