/*
 * Turns the simulator's messages into commentary rows. awake ties each message name to a handler;
 * the handler picks a line kind from the event, has chanceLine or markerLine build the text in the
 * current career's terms, and passes it to addRender with the flags that style the row. The
 * handlers keep no state of their own between events: what must happen once a match is remembered
 * in flags on the shared MatchSession. The simulator is looked up again whenever the handle taken
 * in start is empty.
 */
#include "matchday/ui/RefreshMatchViewManager.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include "core/behaviours/MessageTable.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/behaviours/Motions.h"
#include "matchday/MatchLangConfProxy.h"
#include "matchday/ui/MatchEventRender.h"
#include "matchday/ui/MatchNames.h"
#include "simulation/MatchSession.h"
#include "simulation/MatchSimulator.h"

using L = MatchLangConfProxy;

void RefreshMatchViewManager::awake() {
    using Handler = void (RefreshMatchViewManager::*)(const MatchEventVO&);
    // Pairs a message name with its handler. A new message needs a row here as well as a handler,
    // or it is not listened for.
    const std::pair<const std::string*, Handler> table[] = {
        {&MatchSimulator::MSG_ATTACK, &RefreshMatchViewManager::handleAttackEvent},
        {&MatchSimulator::MSG_PRE_SHOOT, &RefreshMatchViewManager::handlePreShootEvent},
        {&MatchSimulator::MSG_SHOOT, &RefreshMatchViewManager::handleShootEvent},
        {&MatchSimulator::MSG_GOAL, &RefreshMatchViewManager::handleGoalEvent},
        {&MatchSimulator::MSG_PASS_RESULT, &RefreshMatchViewManager::handlePassResultEvent},
        {&MatchSimulator::MSG_DRIBBLE_RESULT, &RefreshMatchViewManager::handleDribbleResultEvent},
        {&MatchSimulator::MSG_SHOOT_RESULT, &RefreshMatchViewManager::handleShootResultEvent},
        {&MatchSimulator::MSG_MATCH_START, &RefreshMatchViewManager::handleMatchStartEvent},
        {&MatchSimulator::MSG_FIRST_HALF_END, &RefreshMatchViewManager::hanldeFirstHalfEndEvent},
        {&MatchSimulator::MSG_SECOND_HALF_END, &RefreshMatchViewManager::hanldeSecondHalfEndEvent},
        {&MatchSimulator::MSG_ET_START, &RefreshMatchViewManager::handleETStartEvent},
        {&MatchSimulator::MSG_ET_END, &RefreshMatchViewManager::hanldeETEndEvent},
    };
    // The handler pointer is copied into the lambda, which must not refer to the table: the table
    // is gone once awake returns, while the listener runs later.
    for (const auto& [name, fn] : table)
        MessageTable::listenFor<MatchEventPtr>(*this, *name, [this, fn = fn](const MatchEventPtr& e) {
            // An empty event is dropped here, which lets the handlers take a reference and skip
            // the check.
            if (e) (this->*fn)(*e);
        });
}

void RefreshMatchViewManager::start() {
    _simulator = getComponent<MatchSimulator>();
}

// Falls back to a lookup on the same object when start has not run yet or the handle no longer
// resolves. The result can still be null, so callers test it.
MatchSimulator* RefreshMatchViewManager::simulator() const {
    if (MatchSimulator* s = _simulator.get()) return s;
    return getComponent<MatchSimulator>();
}

// Without a simulator the user's side is unknown and the answer is false, so the line names the
// drawn attacker instead of the user.
bool RefreshMatchViewManager::getIsPlayerTrigger(const MatchEventVO& vo) const {
    MatchSimulator* s = simulator();
    return s && vo.attackTeam == s->myTeam() && vo.playerTrigger;
}

std::string RefreshMatchViewManager::ruleA(const MatchEventVO& vo) const {
    if (getIsPlayerTrigger(vo)) return MatchNames::myPlayerName();
    // A negative index means no attacker is drawn yet and is raised to 0: -1 names attacker 0, 3
    // names attacker 3.
    return MatchNames::attacker(vo.attackTeam, vo.shootPlayerDex < 0 ? 0 : vo.shootPlayerDex);
}

std::string RefreshMatchViewManager::ruleB(const MatchEventVO& vo) const {
    MatchSimulator* s = simulator();
    // Unlike ruleA this ignores playerTrigger and goes by the outcome flags, so the user is named
    // for a goal or a fault of his even in a chance not marked as played by him.
    if (s && vo.attackTeam == s->myTeam() && (vo.isMyPlayerGoal || vo.isMyFault)) return MatchNames::myPlayerName();
    return MatchNames::attacker(vo.attackTeam, vo.shootPlayerDex < 0 ? 0 : vo.shootPlayerDex);
}

// The team order matters: the attacking side goes first and the defending side second, whereas
// markerLine passes home and then away.
std::string RefreshMatchViewManager::chanceLine(int kind, const MatchEventVO& vo, const std::string& player) const {
    return L::instance().getLang(World::loaded(), CookieForLeague::currentLeagueData().get(), kind, vo.attackTeam,
                                 vo.defenceTeam(), player);
}

std::string RefreshMatchViewManager::markerLine(int kind, const MatchEventVO& vo) const {
    return L::instance().getLang(World::loaded(), CookieForLeague::currentLeagueData().get(), kind, vo.homeTeam,
                                 vo.awayTeam, "");
}

// Makes the row from the list's own template as a child of the list, fills it, then scrolls.
// Scrolling comes last so that the new row is already in the list, and it is skipped when no
// parent carries a ScrollListToBottom.
void RefreshMatchViewManager::addRender(const MatchEventVO& vo, const std::string& desc, bool isGoalEvent,
                                        bool isMissEvent, bool isShootEvent, bool isPreshotEvent, bool isShield,
                                        bool isAttackBoost) {
    SimpleVList* list = listView.get();
    if (!list) return;
    eng::Object* row = eng::Templates::instantiate(list->renderPrefab, &list->object());
    MatchEventRender* r = row ? row->getComponent<MatchEventRender>() : nullptr;
    if (!r) return;
    r->setData(vo, desc, isGoalEvent, isMissEvent, isShootEvent, isPreshotEvent, isShield, isAttackBoost);
    if (auto* scroller = list->getComponentInParent<ScrollListToBottom>()) scroller->scroll();
}

void RefreshMatchViewManager::handleAttackEvent(const MatchEventVO& vo) {
    addRender(vo, chanceLine(L::ATTACK, vo, ruleA(vo)), false, false, false, false, false, false);
}

void RefreshMatchViewManager::handlePreShootEvent(const MatchEventVO& vo) {
    // Any action without a case of its own keeps this general line.
    int kind = L::PRE_SHOOT;
    switch (vo.action) {
        case KickType::CORNOR:
            kind = L::CORNOR;
            break;
        case KickType::FREEKICK:
            kind = L::PRE_SHOOT_FOR_FREEKICK;
            break;
        case KickType::PENALTY:
            kind = L::PRE_SHOOT_FOR_PENALTY;
            break;
        case KickType::PASS:
            kind = L::PRE_PASS;
            break;
        case KickType::DRIBBLE:
            kind = L::PRE_DRIBBLE;
            break;
        default:
            break;
    }
    // The badge needs all of these at once: the user's team attacks, the career has the attack
    // boost, the session says it worked, and it has not been shown yet.
    bool boost = false;
    MatchSimulator* s = simulator();
    MatchSession* session = MatchSession::instance.get();
    if (s && session && vo.attackTeam == s->myTeam() &&
        ShoesBuff::attackBoost(World::loadedItems(), CookieForLeague::currentLeagueData().get()) &&
        session->attackBoostWorked && !session->attackEffectShown) {
        // Set on the session rather than here, so later chances of the same match find it and get
        // a plain row.
        session->attackEffectShown = true;
        boost = true;
    }
    addRender(vo, chanceLine(kind, vo, ruleA(vo)), false, false, false, true, false, boost);
}

void RefreshMatchViewManager::handleShootEvent(const MatchEventVO& vo) {
    // A penalty has its own wording; every other kind of kick shares the general shot line.
    const int kind = vo.action == KickType::PENALTY ? L::PENALTY_SHOOT : L::SHOOT;
    addRender(vo, chanceLine(kind, vo, ruleA(vo)), false, false, true, false, false, false);
}

void RefreshMatchViewManager::handleGoalEvent(const MatchEventVO& vo) {
    // Only a won event gets a goal row. The lines for a failed shot are written by
    // handleShootResultEvent.
    if (!vo.isWin) return;
    const int kind = vo.action == KickType::PENALTY ? L::PENALTY_GOAL : L::GOAL;
    // The player is left empty; the scorer is named by the SHOOT_GOAL line of the shot's result.
    addRender(vo, chanceLine(kind, vo, ""), true, false, false, false, false, false);
}

void RefreshMatchViewManager::handlePassResultEvent(const MatchEventVO& vo) {
    // isWin decides twice: it picks the wording, and its opposite marks the row as a miss. The
    // dribble handler below works the same way.
    addRender(vo, chanceLine(vo.isWin ? L::PASS_SUCESS : L::PASS_FAIL, vo, ruleA(vo)), false, !vo.isWin, false, false,
              false, false);
}

void RefreshMatchViewManager::handleDribbleResultEvent(const MatchEventVO& vo) {
    addRender(vo, chanceLine(vo.isWin ? L::DRIBBLE_SUCESS : L::DRIBBLE_FAIL, vo, ruleA(vo)), false, !vo.isWin, false,
              false, false, false);
}

void RefreshMatchViewManager::handleShootResultEvent(const MatchEventVO& vo) {
    if (vo.isWin) {
        // The goal flag stays false here, because the row styled as a goal comes from
        // handleGoalEvent.
        addRender(vo, chanceLine(L::SHOOT_GOAL, vo, ruleB(vo)), false, false, false, false, false, false);
        return;
    }
    MatchSimulator* s = simulator();
    MatchSession* session = MatchSession::instance.get();
    // The shield belongs to the user's defence, so it is considered when the other side attacks
    // and its shot fails. The line names the user, not the shooter, and the row is flagged both as
    // a miss and as a shield.
    if (s && session && vo.attackTeam != s->myTeam() &&
        ShoesBuff::defenceBoost(World::loadedItems(), CookieForLeague::currentLeagueData().get()) &&
        session->defenceBoostWorked && !session->sheildEffectShown) {
        session->sheildEffectShown = true;
        addRender(vo, chanceLine(L::SHEILD, vo, MatchNames::myPlayerName()), false, true, false, false, true, false);
        return;
    }
    // Later tests override earlier ones. When the user misses his own penalty, the kind goes from
    // SHOOT_LOSE to PLAYER_SHOOT_LOSE and ends as PENALTY_LOSE.
    int kind = L::SHOOT_LOSE;
    if (getIsPlayerTrigger(vo)) kind = L::PLAYER_SHOOT_LOSE;
    if (vo.action == KickType::PENALTY) kind = L::PENALTY_LOSE;
    addRender(vo, chanceLine(kind, vo, ruleB(vo)), false, true, false, false, false, false);
}

void RefreshMatchViewManager::handleMatchStartEvent(const MatchEventVO& vo) {
    // The same message opens both halves; isFirstHalf tells which line to use.
    addRender(vo, markerLine(vo.isFirstHalf ? L::MATCH_START1 : L::MATCH_START2, vo), false, false, false, false, false,
              false);
}

void RefreshMatchViewManager::hanldeFirstHalfEndEvent(const MatchEventVO& vo) {
    addRender(vo, markerLine(L::FIRST_HALF_END, vo), false, false, false, false, false, false);
}

void RefreshMatchViewManager::hanldeSecondHalfEndEvent(const MatchEventVO& vo) {
    MatchSimulator* s = simulator();
    const bool extraTime = s && s->needEXMatch(s->evo());
    addRender(vo, markerLine(extraTime ? L::MATCH_END : L::SECOND_HALF_END, vo), false, false, false, false, false,
              false);
}

void RefreshMatchViewManager::handleETStartEvent(const MatchEventVO& vo) {
    addRender(vo, markerLine(L::ET_START, vo), false, false, false, false, false, false);
}

void RefreshMatchViewManager::hanldeETEndEvent(const MatchEventVO& vo) {
    addRender(vo, markerLine(L::ET_END, vo), false, false, false, false, false, false);
}
