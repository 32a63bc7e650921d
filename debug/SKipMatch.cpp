/*
 * Puts a row of debug buttons on the match view that end a simulated match with a chosen outcome.
 * The win, lose and draw handlers write a score into the simulator's result and hand it to
 * realSkip(), which adds the player's figures, ends the simulation and continues the view. The
 * component finds the simulator and the view with getComponent(), so it has to sit on the same
 * object as they do.
 */
#include "debug/SKipMatch.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"

#include "core/GameConfig.h"
#include "core/career/MatchResult.h"
#include "matchday/ui/MatchSimulateView.h"
#include "simulation/MatchSimulator.h"

using eng::Object;
using namespace eng::ui;

namespace {
// Includes both ends, hence the + 1: draw(2, 4) gives 2, 3 or 4.
int draw(int lo, int hi) {
    return eng::Random::range(lo, hi + 1);
}
}  // namespace

SKipMatch* SKipMatch::attach(Object* viewRoot) {
    auto* s = viewRoot->addComponent<SKipMatch>();
    eng::Weak<SKipMatch> w(s);
    Object* panel = viewRoot->find("Panel");
    Object* row = Style::element("debugSkip", panel ? panel : viewRoot);
    row->getComponent<RectTransform>()->place({0.5f, 0}, {0, 214}, {700, 56}, {0.5f, 0});
    auto* h = row->addComponent<HorizontalLayoutGroup>();
    h->spacing = 8;
    h->childAlignment = eng::TextAnchor::MiddleCenter;
    struct Entry {
        const char* name;
        const char* label;
        void (SKipMatch::*fn)();
    } entries[] = {{"winBtn", "Win", &SKipMatch::skipWin},
                   {"loseBtn", "Lose", &SKipMatch::skipLose},
                   {"drawBtn", "Draw", &SKipMatch::skipDraw},
                   {"lastBtn", "Last minutes", &SKipMatch::skipToLastMinutes}};
    for (const Entry& e : entries) {
        Button* b = Style::button(row, e.name, e.label, ButtonKind::Ghost, {160, 56});
        // Copied out of the entry because the handler outlives the local table.
        auto fn = e.fn;
        b->onClick.add(
            [w, fn] {
                // The weak handle makes a click do nothing once the component is gone.
                if (SKipMatch* x = w.get()) (x->*fn)();
            },
            eng::LifeRef(s));
    }
    return s;
}

void SKipMatch::start() {
    if (GameConfig::DEV_BUILD) return;
    setEnabled(false);
    // The path must match the row name given in attach().
    if (Object* row = object().find("Panel/debugSkip")) row->setActive(false);
}

void SKipMatch::skipWin() {
    auto* sim = getComponent<MatchSimulator>();
    if (!sim || !sim->result) return;
    MatchResult& r = *sim->result;
    // The winner gets 2 to 4 goals and the loser 0 or 1, so the closest result is 2:1 and a tie
    // can't occur.
    const int b = draw(2, 4);
    // The player's team may be on either side of the result, so the side is looked up before the
    // goals are assigned.
    if (r.team1 == sim->myTeam()) {
        r.team1Goals = b;
        r.team2Goals = draw(0, 1);
    } else {
        r.team2Goals = b;
        r.team1Goals = draw(0, 1);
    }
    realSkip(r);
}

void SKipMatch::skipLose() {
    auto* sim = getComponent<MatchSimulator>();
    if (!sim || !sim->result) return;
    MatchResult& r = *sim->result;
    const int b = draw(2, 4);
    if (r.team1 == sim->myTeam()) {
        r.team2Goals = b;
        r.team1Goals = draw(0, 1);
    } else {
        r.team1Goals = b;
        r.team2Goals = draw(0, 1);
    }
    realSkip(r);
}

void SKipMatch::skipDraw() {
    auto* sim = getComponent<MatchSimulator>();
    if (!sim || !sim->result) return;
    MatchResult& r = *sim->result;
    r.team1Goals = r.team2Goals = draw(0, 3);
    realSkip(r);
}

void SKipMatch::skipToLastMinutes() {
    // Leaves the result alone and does not go through realSkip().
    if (auto* sim = getComponent<MatchSimulator>()) sim->DebugToEndOfMatch();
}

void SKipMatch::realSkip(MatchResult& result) {
    result.playerAssist = draw(0, 5);
    result.playerGoals = 2;
    result.dribbleSucess = draw(0, 2);
    result.passSucess = draw(0, 2);
    auto* sim = getComponent<MatchSimulator>();
    if (!sim) return;
    // Comes after the score and figures are written, so the result is complete when the match
    // ends.
    sim->forceEnd();
    if (Object* cont = object().find("Panel/bottom/continue")) cont->setActive(true);
    if (auto* view = getComponent<MatchSimulateView>()) view->onContinue();
}
