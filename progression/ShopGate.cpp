/*
 * Tells callers, from which screens and objects are alive at this moment, whether a quiet state
 * holds and whether a request is refused. No answer is stored: each call looks up the live
 * instances again, so a result is good only for the moment it is asked.
 */
#include "progression/ShopGate.h"

#include "engine/core/Object.h"

#include "career/ContractListView.h"
#include "career/ContractResultView.h"
#include "core/career/LeagueSession.h"
#include "matchday/AllMatchResultView.h"
#include "matchday/SimpleLeaderboardView.h"
#include "modes/EventMatchResultView.h"
#include "progression/AssignSkillView.h"
#include "progression/DailyAwardView.h"
#include "progression/MyMatchResultView.h"
#include "simulation/MatchSimulator.h"

bool ShopGate::quiet() {
    if (LeagueSession::hasInstance() && LeagueSession::instance().isSlideUI()) return true;
    if (eng::Object::findObjectOfType<EventMatchResultView>()) return true;
    return AssignSkillView::instance.get() != nullptr;
}

bool ShopGate::refused(bool matchBlocks) {
    // With matchBlocks false a running match alone does not refuse, but any of the views below
    // still does.
    if (matchBlocks && inMatch()) return true;
    return eng::Object::findObjectOfType<MyMatchResultView>() || AllMatchResultView::instance.get() ||
           SimpleLeaderboardView::instance.get() || DailyAwardView::instance.get() ||
           ContractListView::instance.get() || ContractResultView::instance.get();
}

bool ShopGate::inMatch() {
    return MatchSimulator::instance.get() != nullptr;
}
