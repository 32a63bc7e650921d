/*
 * Answers whether a shop screen may open now, by looking at which screens and objects exist at the
 * moment of the call. Nothing is stored, so callers ask again on each tap.
 */
#include "progression/ui/ShopGate.h"

#include "engine/core/Object.h"

#include "career/ui/ContractListView.h"
#include "career/ui/ContractResultView.h"
#include "core/career/LeagueSession.h"
#include "matchday/ui/AllMatchResultView.h"
#include "matchday/ui/SimpleLeaderboardView.h"
#include "modes/ui/EventMatchResultView.h"
#include "progression/ui/AssignSkillView.h"
#include "progression/ui/DailyAwardView.h"
#include "progression/ui/MyMatchResultView.h"
#include "simulation/MatchSimulator.h"

bool ShopGate::quiet() {
    // hasInstance() is tested first so that asking does not reach for a session that does not
    // exist.
    if (LeagueSession::hasInstance() && LeagueSession::instance().isSlideUI()) return true;
    if (eng::Object::findObjectOfType<EventMatchResultView>()) return true;
    return AssignSkillView::instance.get() != nullptr;
}

// matchBlocks false skips just the match test; an open result, award or contract screen refuses
// either way.
bool ShopGate::refused(bool matchBlocks) {
    if (matchBlocks && inMatch()) return true;
    return eng::Object::findObjectOfType<MyMatchResultView>() || AllMatchResultView::instance.get() ||
           SimpleLeaderboardView::instance.get() || DailyAwardView::instance.get() ||
           ContractListView::instance.get() || ContractResultView::instance.get();
}

bool ShopGate::inMatch() {
    return MatchSimulator::instance.get() != nullptr;
}
