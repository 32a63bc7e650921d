/*
 * Draws one tie of a cup's knockout stage: the two sides and the score of one or two legs. start()
 * settles what is fixed for the box, namely whether it appears and whether it has a second line,
 * from cupID, stage and round, so these must be set before it runs. It then calls refreshView,
 * which fills in the names and scores and marks a tie of the user's side.
 */
#include "matchday/ui/KnockoutRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/EncounterVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/RowEffects.h"
#include "matchday/KnockoutGeometry.h"
#include "matchday/StandingsColors.h"
#include "simulation/CupSimulator.h"

using namespace eng;
using namespace eng::ui;

namespace {
// Does nothing when the text is gone, so callers need not check their handles.
void setText(const Weak<Text>& w, const std::string& v) {
    if (Text* t = w.get()) t->setText(v);
}
}  // namespace

std::string KnockoutRender::resultText(int goals1, int goals2) {
    return std::to_string(goals1) + "   :   " + std::to_string(goals2);
}

void KnockoutRender::start() {
    const auto& career = CookieForLeague::currentLeagueData();
    const CupStatusVO* s = career ? CupSimulator::getCupStatusVO(cupID, *career) : nullptr;
    CupVOPtr info = s ? s->info(World::loaded()) : nullptr;
    // A box of stage 2 appears only for a cup with have3rdMatch set. It is also hidden when the
    // cup's data cannot be found.
    if (stage == 2 && (!info || !info->have3rdMatch)) object().setActive(false);
    // The last round is a single match even in a home-and-away cup. With 6 rounds in all, a box of
    // round 3 gets its second line and the box of round 6 does not.
    const bool twoLegs = info && info->homeAwayRound && round != info->totalRounds();
    // The enclosing line is switched rather than the text, because refreshView switches the text
    // itself and would otherwise undo this.
    if (Text* t = resTxt2.get())
        if (Object* line = t->object().parent()) line->setActive(twoLegs);
    refreshView();
}

void KnockoutRender::refreshView() {
    ARender::refreshView();
    const EncounterVO* e = dataAs<EncounterVO>();
    // Both sides must be 0 to count as undecided; a tie with one side known goes on to show its
    // names.
    if (!e || (e->team1 == 0 && e->team2 == 0)) {
        // A tie not drawn yet says so instead of standing as an empty box.
        setText(teamTxt, LM::getText("toBeDecided"));
        // The scores are cleared too, so a box that showed a drawn tie before does not keep its
        // result.
        setText(resTxt1, "");
        setText(resTxt2, "");
        return;
    }
    const auto& career = CookieForLeague::currentLeagueData();
    const CupStatusVO* s = career ? CupSimulator::getCupStatusVO(cupID, *career) : nullptr;
    CupVOPtr info = s ? s->info(World::loaded()) : nullptr;
    // In the last round of a home-and-away cup this turns the text on, yet it stays unseen because
    // start() has hidden its parent.
    if (Text* t = resTxt2.get()) t->object().setActive(info && info->homeAwayRound);
    setText(teamTxt, TeamsConfigProxy::instance().nameOf(e->team1, career.get()) + " - " +
                         TeamsConfigProxy::instance().nameOf(e->team2, career.get()));
    // Gives the score of this pairing in round r, or an empty string when there is no result,
    // which leaves that line blank.
    auto result = [&](int r) {
        std::optional<MatchResult> m = CupSimulator::getKnokoutResult(r, e->team1, e->team2, s);
        return m ? resultText(m->team1Goals, m->team2Goals) : std::string();
    };
    setText(resTxt1, result(round));
    // The second leg is stored as the following round: a box of round 3 reads its legs from rounds
    // 3 and 4.
    setText(resTxt2, result(round + 1));
    const int me = s ? CupSimulator::getMyTeamByCup(World::loaded(), *s, *career) : 0;
    // The test against 0 matters in a half-drawn tie, where an open side is also 0 and would
    // otherwise match a user without a side in this cup.
    if (me != 0 && (e->team1 == me || e->team2 == me))
        if (Object* p = object().find("Panel"))
            if (Image* img = p->getComponent<Image>()) img->color = StandingsColors::MY_BOX;
}

void KnockoutRender::registerTemplate() {
    Templates::add("ui/cup/KnockoutRender", [](Object* parent) {
        using G = KnockoutGeometry;
        Object* box = Style::element("KnockoutRender", parent);
        box->getComponent<RectTransform>()->setSizeDelta({G::BOX_W, G::BOX_H});
        Image* card = Style::image(box, "Panel", StandingsColors::BOX, Style::roundedSmall());
        card->getComponent<RectTransform>()->stretch();
        card->raycastTarget = false;
        card->object().addComponent<ListRowEffect>();
        auto* r = box->addComponent<KnockoutRender>();
        Text* team = Style::text(&card->object(), "teamTxt", "", TypeSize::small, StandingsColors::INK,
                                 TextAnchor::MiddleCenter, true);
        team->getComponent<RectTransform>()->stretch(10, 52, 10, 4);
        // Long pairs of names shrink to fit the box, but not below the minimum size set next.
        team->bestFit = true;
        team->minFontSize = 13;
        team->lineSpacing = 1.05f;
        r->teamTxt = team;
        Object* line1 = Style::element("leg1", &card->object());
        // The top inset depends on BOX_H, so the line keeps its place above the bottom edge
        // whatever the box's height: this one covers 26 to 52 and the second leg 2 to 28, each 26
        // high. The names take the space above 52.
        line1->getComponent<RectTransform>()->stretch(10, 26, 10, G::BOX_H - 52);
        Text* res1 =
            Style::text(line1, "resTxt1", "", TypeSize::caption, StandingsColors::INK, TextAnchor::MiddleCenter, true);
        res1->getComponent<RectTransform>()->stretch();
        r->resTxt1 = res1;
        Object* line2 = Style::element("leg2", &card->object());
        line2->getComponent<RectTransform>()->stretch(10, 2, 10, G::BOX_H - 28);
        Text* res2 =
            Style::text(line2, "resTxt2", "", TypeSize::small, StandingsColors::INK_MUTED, TextAnchor::MiddleCenter);
        res2->getComponent<RectTransform>()->stretch();
        r->resTxt2 = res2;
        r->canClick = false;
        return box;
    });
    // The score texts sit one level deeper than the names, inside their leg lines; start() relies
    // on this when it hides the parent of the second score.
    ViewPaths::declare("ui/cup/KnockoutRender", {"Panel", "Panel/teamTxt", "Panel/leg1/resTxt1", "Panel/leg2/resTxt2"});
}
