// The contract screens on a small finished season: the season-end review's
// marks, pay and once-a-season rule; the transfer list with its wished-for
// club, the paging strip, the negotiation pop-up and a signing that sends the
// player back to the hub.

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Selectable.h"

#include "CareerScreensFixture.h"
#include "career/AddTeamInvitationCommand.h"
#include "career/FinalAward.h"
#include "career/ui/ChooseLeagueAndTeamView.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/ContractListView.h"
#include "career/ui/ContractMoreView.h"
#include "career/ui/ContractRenderWithOrder.h"
#include "career/ui/ContractResultView.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/NegotiatingView.h"
#include "core/LM.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/Alert.h"
#include "core/ui/SimpleVList.h"
#include "matchday/StandingsWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

using careerscreens::shown;
using careerscreens::text;

namespace {

/** The season with the transfer list's rows and the detail view on screen. */
struct ContractScreens : careerscreens::Season {
    // Gives an empty list when the screen is closed, so a test can compare the size without
    // checking first. The rows are looked up anew on each call, so call it again after the list
    // has been refreshed.
    std::vector<ContractRenderWithOrder*> rows() {
        ContractListView* l = ContractListView::instance.get();
        return l ? standings::rowsOf<ContractRenderWithOrder>(*l->object().find("Panel/mask/list"))
                 : std::vector<ContractRenderWithOrder*>{};
    }
    // While the strip changes pages, a view already destroyed may still turn up in the search, so
    // those are passed over. The result is null when no live view is left.
    ContractDetailView* detail() {
        for (ContractDetailView* d : eng::Object::findObjectsOfType<ContractDetailView>())
            if (!d->destroyed && d->object().alive()) return d;
        return nullptr;
    }
};

// ---- The review -------------------------------------------------------------

TEST(ContractReviewRules, EachMissTakesFifteenPercentOfTheFullAwardNeverBelowZero) {
    // The cost of one miss is cut to a whole number before it is multiplied: 15 % of 999 is
    // 149.85, taken as 149, so two misses leave 999 - 298 = 701. Seven misses of 100 would cost
    // 105, and the result stops at 0.
    struct Case {
        int award, misses, left;
    } cases[] = {{1000, 0, 1000}, {1000, 1, 850}, {1000, 5, 250}, {1000, 6, 100},
                 {999, 2, 701},   {100, 7, 0},    {0, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FinalAward::awardAfter(c.award, c.misses), c.left) << c.award << " after " << c.misses;
}

TEST_F(ContractScreens, ReviewMarksEveryTargetAndPaysWhatIsLeftOnce) {
    // Fourth place against the title, 3 of 99 goals, 1 of 99 assists, 3 of 6 shots, 5 of 10 passes.
    addRecords(3, 1, 3, 5, 5);
    // Each of the five targets set here is out of reach, so the award of 1000 loses 5 x 150 and
    // 250 is left.
    vo.myContract->teamOrder = 1;
    vo.myContract->goalNum = 99;
    vo.myContract->assistNum = 99;
    vo.myContract->goalRatio = 0.9f;
    vo.myContract->passRatio = 0.9f;
    vo.myContract->cupOrder = 8;  // no club cup this season: no cup row, no cost
    // The callback notes the frame count at which the button came on; -1 means that it has not run
    // yet.
    int enabledAt = -1, frames = 0;
    ContractResultView* v = ContractResultView::create();
    ASSERT_TRUE(v);
    v->onBtnEnableCallBack = [&] { enabledAt = frames; };
    eng::Object& root = v->object();
    auto* cont = root.find("Panel/bottom/continueBtn")->getComponent<eng::ui::Button>();
    // Multiplying first keeps the whole-number arithmetic exact: 60 x 47 / 10 is 282 frames.
    // Single steps are used so that `frames` is current if the callback fires too early.
    for (; frames < 60 * 47 / 10; ++frames) h.step();  // 4.7 s
    EXPECT_FALSE(cont->interactable) << "continue waits for every mark";
    EXPECT_EQ(enabledAt, -1);
    // Brings the time to 4.9 s, so the button has to come on between 4.7 s and there.
    h.runFor(0.2f);
    EXPECT_TRUE(cont->interactable);
    EXPECT_GE(enabledAt, 0);
    for (const char* row : {"teamOrder", "goalNum", "assistNum", "goalRatio", "passRatio"}) {
        EXPECT_TRUE(shown(root, std::string("Panel/expection/") + row + "/result/undone")) << row;
        EXPECT_FALSE(shown(root, std::string("Panel/expection/") + row + "/result/done")) << row;
    }
    EXPECT_FALSE(shown(root, "Panel/expection/cupOrder"));
    // The amount is already settled here; its text on screen is checked only after a further 0.6
    // s.
    EXPECT_EQ(v->coins, 250);
    h.runFor(0.6f);
    EXPECT_EQ(text(root, "Panel/expection/award/Panel/coin/Text"), "250");
    EXPECT_EQ(text(root, "Panel/status/Text"), LM::getText("allContractUnDone"));
    EXPECT_EQ(vo.coin, 0) << "nothing is paid before continue";

    ASSERT_TRUE(tap(root, "Panel/bottom/continueBtn"));
    // Continue is what pays and sets the flag that the award was taken. That flag, kept in the
    // record, is what stops a second review further down.
    EXPECT_EQ(vo.coin, 250);
    EXPECT_TRUE(vo.finalAwardGot);
    EXPECT_FALSE(vo.finishContract);
    // The review needs time to close before the hub can be looked for.
    h.runFor(1.2f);
    EXPECT_FALSE(ContractResultView::instance);
    EXPECT_TRUE(LeagueMainView::instance) << "the hub follows the review";
    EXPECT_FALSE(ContractResultView::create()) << "a second review opens nothing";
    EXPECT_EQ(vo.coin, 250);
}

TEST_F(ContractScreens, ReviewJudgesStayingUpAndRoundedRatios) {
    // 1 of 3 shots is 33 %, 2 of 3 passes 67 %: targets 0.33 and 0.67 are met, 0.34 and 0.68 are not.
    addRecords(1, 0, 2, 2, 1);
    // Rounding decides the passes: 2 of 3 is 0.6667, which falls short of 0.67 until it is rounded
    // to 67 %. A table target of -1 asks only to stay out of the relegation places, and a ratio
    // target of 0 is met by any result.
    struct Case {
        int teamOrder;
        float goalRatio, passRatio;
        bool table, shots, passes;
    } cases[] = {
        {-1, 0.33f, 0.67f, true, true, true},   // 4th of 8 is outside the relegation places
        {4, 0.34f, 0.68f, true, false, false},  // 4th meets "top 4"
        {3, 0, 0, false, true, true},
    };
    for (const Case& c : cases) {
        // A fresh contract for each case keeps the targets of the previous one from leaking in.
        ContractVO k;
        k.teamOrder = c.teamOrder;
        k.goalRatio = c.goalRatio;
        k.passRatio = c.passRatio;
        const auto checks = FinalAward::judge(World::loaded(), vo, k);
        // The checks come in a fixed order, the same as the rows of the review: table place first,
        // shots at 3, passes at 4 and the cup at 5. A check added in the middle would shift these
        // indexes.
        EXPECT_EQ(checks[0].met, c.table) << c.teamOrder;
        EXPECT_EQ(checks[3].met, c.shots) << c.goalRatio;
        EXPECT_EQ(checks[4].met, c.passes) << c.passRatio;
        EXPECT_FALSE(checks[5].shown);
    }
    // With one win for every other club and none for 13, he is certain to be last, whatever the
    // table looked like before.
    for (int id = 11; id <= 18; ++id) setWins(id, id == 13 ? 0 : 1);  // last: in the relegation places
    ContractVO stay;
    stay.teamOrder = -1;
    EXPECT_FALSE(FinalAward::judge(World::loaded(), vo, stay)[0].met);
}

TEST_F(ContractScreens, ReviewOfAMetContractPaysTheFullAwardAndMarksItDone) {
    addRecords(5, 3, 0, 10, 0);
    vo.myContract->teamOrder = -1;
    // The targets equal his figures exactly, 5 goals and 3 assists, so this also shows that
    // reaching a target is enough.
    vo.myContract->goalNum = 5;
    vo.myContract->assistNum = 3;
    ContractResultView* v = ContractResultView::create();
    ASSERT_TRUE(v);
    // Waits until every mark has been set, as the verdict and its text are complete only then.
    h.runFor(5.0f);
    EXPECT_TRUE(v->isAllDone);
    EXPECT_EQ(text(v->object(), "Panel/status/Text"), LM::getText("allContractDone"));
    // Counted after the review has been built, so the difference below comes from continue alone.
    const int savesBefore = CookieForLeague::saveRequests;
    // The second call stands for a double tap. It must neither pay another 1000 nor ask for
    // another save.
    v->onContinue();
    v->onContinue();
    EXPECT_EQ(vo.coin, 1000) << "continue runs once";
    EXPECT_TRUE(vo.finishContract);
    EXPECT_EQ(CookieForLeague::saveRequests, savesBefore + 1) << "the review saves once, after paying";
}

TEST_F(ContractScreens, TheRuleWithoutTheScreenPaysWhatTheReviewWouldOnce) {
    // The review's case above, taken through the rule alone (as the auto-play harness takes it), on a
    // record that is not the career in memory: the rule pays the record it is given and leaves the save to
    // its caller.
    addRecords(3, 1, 3, 5, 5);
    vo.myContract->teamOrder = 1;
    vo.myContract->goalNum = 99;
    vo.myContract->assistNum = 99;
    vo.myContract->goalRatio = 0.9f;
    vo.myContract->passRatio = 0.9f;
    vo.myContract->cupOrder = 8;
    // A separate copy shows which record is paid: 250 must arrive here while the career in memory
    // stays at 0.
    LeagueStatusVO other = vo;
    const int savesBefore = CookieForLeague::saveRequests;
    const FinalAward::Taken t = FinalAward::take(World::loaded(), other, *other.myContract);
    EXPECT_TRUE(t.paid);
    EXPECT_EQ(t.coins, 250) << "five misses of 1000";
    EXPECT_FALSE(t.allDone);
    EXPECT_EQ(other.coin, 250);
    EXPECT_TRUE(other.finalAwardGot);
    EXPECT_FALSE(other.finishContract);
    EXPECT_EQ(vo.coin, 0) << "the career in memory is untouched";
    EXPECT_FALSE(vo.finalAwardGot);
    EXPECT_EQ(CookieForLeague::saveRequests, savesBefore) << "the caller saves";
    EXPECT_FALSE(ContractResultView::instance) << "no screen";
    // The guard is the flag in the record passed in, so the second call on the same copy pays
    // nothing.
    const FinalAward::Taken again = FinalAward::take(World::loaded(), other, *other.myContract);
    EXPECT_FALSE(again.paid);
    EXPECT_EQ(other.coin, 250) << "once a season";
}

// ---- The transfer list ---------------------------------------------------------

TEST_F(ContractScreens, ListMakesTheOffersOnceAndShowsTheWishedForClubFirst) {
    // Opening the list is what makes the offers; no command is called here beforehand.
    ASSERT_TRUE(ContractListView::create());
    EXPECT_FALSE(ContractListView::create()) << "one list at a time";
    h.runFor(0.5f);
    const size_t offers = vo.pendingContracts.size();
    ASSERT_GE(offers, 2u);
    EXPECT_EQ(rows().size(), offers);
    EXPECT_EQ(vo.pendingContracts.front().team, 13) << "his own club offers";
    ContractListView* l = ContractListView::instance.get();
    // The wish button is shown only as long as no wish has been recorded.
    EXPECT_TRUE(shown(l->object(), "Panel/mask/list/expectTeam"));

    // A cancelled picker (empty answer or a text that names no club) adds nothing; a club id does.
    l->onExpectTeamChosen("");
    l->onExpectTeamChosen("nonsense");
    EXPECT_TRUE(vo.expectTeams.empty());
    int wish = 0;
    // Takes the highest id up to 28 that has no offer yet. A club already in the list would add no
    // row and the count below would be wrong; 0 means that none was found.
    for (int id = 28; id > 0 && !wish; --id)
        if (std::none_of(vo.pendingContracts.begin(), vo.pendingContracts.end(),
                         [id](const PendingContractVO& p) { return p.team == id; }))
            wish = id;
    ASSERT_GT(wish, 0);
    l->onExpectTeamChosen(std::to_string(wish));
    h.runFor(0.2f);
    ASSERT_EQ(vo.expectTeams, std::vector<int>{wish});
    EXPECT_FALSE(shown(l->object(), "Panel/mask/list/expectTeam")) << "one wish a season";
    // Fetched again, because the list was refreshed after the wish.
    auto listed = rows();
    ASSERT_EQ(listed.size(), offers + 1);
    EXPECT_EQ(listed.front()->dataAs<PendingContractVO>()->team, wish) << "the wished-for club first";
    EXPECT_NE(text(listed.front()->object(), "Panel/Text").find(TeamsConfigProxy::instance().nameOf(wish, &vo) + " ("),
              std::string::npos);

    // The wish button opens the league-and-club picker; closing it without a club brings the list back.
    vo.expectTeams.clear();
    ContractListView::instance->refreshView();
    h.runFor(0.2f);
    ASSERT_TRUE(tap(l->object(), "Panel/mask/list/expectTeam/btn"));
    h.runFor(0.8f);
    // The list is only hidden behind the picker and not destroyed, so `l` stays valid to the end
    // of the test.
    EXPECT_FALSE(l->getComponent<eng::ui::Canvas>()->enabled());
    auto pickers = eng::Object::findObjectsOfType<ChooseLeagueAndTeamView>();
    ASSERT_EQ(pickers.size(), 1u);
    pickers.front()->onClose();
    h.runFor(1.5f);
    EXPECT_TRUE(l->getComponent<eng::ui::Canvas>()->enabled()) << "a cancelled picker returns to the list";
    EXPECT_TRUE(vo.expectTeams.empty());
}

TEST_F(ContractScreens, PagingStripWrapsAndIgnoresASecondTurnWithinItsGap) {
    ASSERT_TRUE(ContractListView::create());
    h.runFor(1.2f);
    const int n = static_cast<int>(vo.pendingContracts.size());
    // With three offers, one turn back from the first shows 3/3 and two turns would show 2/3, so
    // the page number tells whether the second turn was ignored.
    ASSERT_GE(n, 3);
    ASSERT_TRUE(tap(rows().front()->object(), "Panel"));
    h.runFor(1.0f);
    ContractMoreView* m = ContractMoreView::instance.get();
    ASSERT_TRUE(m);
    EXPECT_EQ(text(m->object(), "Panel/Text"), "1/" + std::to_string(n));
    // The hint's key is absent until the player first turns a page and is stored from then on, as
    // the check after the turns shows.
    EXPECT_FALSE(eng::Prefs::hasKey(ContractMoreView::hintCookieName));
    m->onPrev();
    m->onPrev();  // within 0.8 s: ignored
    // Long enough for the page change to finish and for the gap of 0.8 s to pass, so that the next
    // turn is accepted.
    h.runFor(1.0f);
    EXPECT_EQ(text(m->object(), "Panel/Text"), std::to_string(n) + "/" + std::to_string(n)) << "wraps to the last";
    EXPECT_TRUE(eng::Prefs::hasKey(ContractMoreView::hintCookieName));
    ASSERT_TRUE(detail());
    // The page number and the offer shown must move together, so the detail view is compared with
    // the strip's own list.
    EXPECT_EQ(detail()->pvo.team, m->enableContracts.back().team);
    m->onNext();
    h.runFor(1.0f);
    EXPECT_EQ(text(m->object(), "Panel/Text"), "1/" + std::to_string(n)) << "and back to the first";
    // Turning a page has to remove the old view; a leftover would be counted here.
    EXPECT_EQ(eng::Object::findObjectsOfType<ContractDetailView>().size(), 1u) << "one detail view at a time";

    // Going back closes the strip together with its detail view and makes the hidden list visible
    // again.
    m->onClickBack();
    h.runFor(1.2f);
    EXPECT_FALSE(ContractMoreView::instance);
    EXPECT_FALSE(detail());
    EXPECT_TRUE(ContractListView::instance->getComponent<eng::ui::Canvas>()->enabled());
}

TEST_F(ContractScreens, NegotiationSigningAndTheWayBackToTheHub) {
    ASSERT_TRUE(ContractListView::create());
    h.runFor(1.2f);
    ASSERT_TRUE(tap(rows().front()->object(), "Panel"));
    h.runFor(1.0f);
    ContractDetailView* d = detail();
    ASSERT_TRUE(d);
    eng::Object& dv = d->object();
    EXPECT_FALSE(shown(dv, "Panel/bottom/closeBtn")) << "the strip's back closes";
    EXPECT_FALSE(shown(dv, "Panel/status"));
    EXPECT_FALSE(shown(dv, "Panel/sign"));
    ASSERT_TRUE(tap(dv, "Panel/bottom/negoBtn"));
    h.runFor(1.2f);
    auto views = eng::Object::findObjectsOfType<NegotiatingView>();
    ASSERT_EQ(views.size(), 1u);
    NegotiatingView* n = views.front();
    auto* ask = n->object().find("Panel/btns/negoBtn")->getComponent<eng::ui::Button>();
    EXPECT_FALSE(ask->interactable) << "asking nothing is impossible";
    // A copy, because a successful negotiation changes the view's own offer and the raise is
    // measured against the old salary.
    const PendingContractVO before = d->pvo;
    // The slider goes up to a quarter of the salary, rounded up: for 30 that is 7.5, so 8.
    EXPECT_EQ(n->salarySlider->maxValue, std::ceil(0.25f * static_cast<float>(before.contract.salary)));
    // Any request above zero unlocks the button.
    n->salarySlider->setValue(1);
    EXPECT_TRUE(ask->interactable);
    EXPECT_NE(n->salaryTxt->text().find("<color=#FFF700FF>1</color>"), std::string::npos);
    ASSERT_TRUE(tap(n->object(), "Panel/btns/negoBtn"));
    // The pop-up cannot be closed while an answer is pending.
    EXPECT_FALSE(shown(n->object(), "Panel/closeBtn"));
    // The answer comes between 2.0 s and 2.8 s after asking, so both sides of the delay are
    // checked.
    h.runFor(2.0f);
    EXPECT_FALSE(shown(n->object(), "Panel/nego/result")) << "the club is still thinking";
    h.runFor(0.8f);
    ASSERT_TRUE(shown(n->object(), "Panel/nego/result"));
    // The outcome does not depend on chance: an offer's hidden maximum is at least 2 above its
    // salary, so a request for 1 more always fits.
    EXPECT_EQ(n->res, 1) << "one more coin of salary is within any club's room";
    EXPECT_EQ(text(n->object(), "Panel/nego/result/Text"), LM::getText("nego_res_1"));
    EXPECT_FALSE(shown(n->object(), "Panel/btns/negoBtn")) << "one request per opening";
    ASSERT_TRUE(tap(n->object(), "Panel/btns/closeBtn"));
    h.runFor(1.0f);
    EXPECT_EQ(d->pvo.contract.salary, before.contract.salary + 1) << "the detail view shows the raised salary";
    EXPECT_FALSE(shown(dv, "Panel/bottom/negoBtn"));
    EXPECT_EQ(text(dv, "Panel/status/Text"), LM::getText("contract_accepted"));

    // The button only asks for confirmation. The contract is signed when the alert is answered
    // with OK, and the record holds it at once, before any further frame runs.
    ASSERT_TRUE(tap(dv, "Panel/bottom/confirmBtn"));
    h.runFor(0.8f);
    ASSERT_TRUE(Alert::instance);
    Alert::instance->onOk();
    EXPECT_TRUE(vo.nextContract);
    EXPECT_EQ(vo.nextContract->team, before.team);
    h.runFor(1.5f);
    EXPECT_FALSE(ContractListView::instance) << "after signing, back leads to the hub";
    EXPECT_TRUE(LeagueMainView::instance);

    // Every other offer now reads as closed, and nothing can be negotiated or signed.
    for (const PendingContractVO& p : vo.pendingContracts) {
        // The signed club is skipped, because its own offer reads as accepted and not as closed.
        if (p.team == before.team) continue;
        ContractDetailView* other = ContractDetailView::create(p, nullptr);
        h.runFor(0.1f);
        EXPECT_EQ(text(other->object(), "Panel/status/Text"), LM::getText("contract_closed"));
        EXPECT_FALSE(shown(other->object(), "Panel/bottom/negoBtn"));
        EXPECT_FALSE(shown(other->object(), "Panel/bottom/confirmBtn"));
        // Removed by hand, because this view was opened outside the strip, which would otherwise
        // clear it away.
        eng::Object::destroy(&other->object());
        // One other offer stands for the rest, so the loop ends after the first.
        break;
    }
}

TEST_F(ContractScreens, DetailViewRefusesTalksWithFewerThanTwoOpenOffersAndShowsTheRunningContractReadOnly) {
    // The offers are made by the command directly, since the list screen that would make them is
    // not opened.
    AddTeamInvitationCommand().exucte(World::loaded(), vo);
    ASSERT_GE(vo.pendingContracts.size(), 2u);
    // Leaves only the first offer open, one short of the two that talks require.
    for (size_t i = 1; i < vo.pendingContracts.size(); ++i) vo.pendingContracts[i].closed = true;
    ContractDetailView* d = ContractDetailView::create(vo.pendingContracts.front(), nullptr);
    h.runFor(0.9f);
    // Called directly instead of tapping the button, so the rule itself is tested: an alert
    // appears and no negotiation opens.
    d->confirmNegotiate();
    h.runFor(0.2f);
    ASSERT_TRUE(Alert::instance);
    EXPECT_TRUE(eng::Object::findObjectsOfType<NegotiatingView>().empty());
    // The alert and the view are cleared away, so the second half starts without them.
    Alert::instance->onOk();
    eng::Object::destroy(&d->object());
    h.runFor(0.5f);

    PendingContractVO running;
    // The running contract is wrapped as an offer so that the same view can show it; the two flags
    // below mark it as the current one and not open to talks.
    running.contract = *vo.myContract;
    running.team = 13;
    running.canNegotiate = false;
    running.isCurrentSeaonContract = true;
    ContractDetailView* mine = ContractDetailView::create(running, nullptr);
    // Set after the view is created but before any frame runs, so the view has its type from its
    // first frame on.
    mine->type = ContractDetailViewType::SIGLE_CONTRACT;
    h.runFor(0.9f);
    for (const char* path :
         {"Panel/status", "Panel/bottom/confirmBtn", "Panel/bottom/negoBtn", "Panel/bottom/closeBtn"})
        EXPECT_FALSE(shown(mine->object(), path)) << path;
    // Without the paging strip and with the bottom buttons hidden, this button is the way out.
    EXPECT_TRUE(shown(mine->object(), "backBtn"));
    EXPECT_EQ(text(mine->object(), "Panel/award/Image/coinTxt"), "1000");
}

}  // namespace
