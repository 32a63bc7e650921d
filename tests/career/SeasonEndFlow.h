#pragma once
// A whole season's end played through real input on a career of the shipped
// world: the season and its cups played out, then the career scene: the
// contract review pays, the transfer list makes its offers, a dream club is
// picked through the league and club pickers, one offer is negotiated and
// signed, the unread-mail reminder leads to the inbox where an award is
// taken, the next season starts at the new club with its fee, and the
// history holds both seasons. A shot callback (the screenshot tests) sees
// every screen worth looking at.

#include "engine/ui/Selectable.h"

#include "career/FinalAward.h"
#include "career/ui/ChooseLeagueAndTeamView.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/ContractListView.h"
#include "career/ui/ContractRenderWithOrder.h"
#include "career/ui/ContractResultView.h"
#include "career/ui/LeagueHistoryRender.h"
#include "career/ui/LeagueHistoryView.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/MailRender.h"
#include "career/ui/MailView.h"
#include "career/ui/MoreView.h"
#include "career/ui/NegotiatingView.h"
#include "core/LM.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/ui/Alert.h"
#include "core/ui/ViewFlipper.h"
#include "matchday/StandingsFixture.h"
#include "matchday/StandingsWorld.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace seasonend {

using standings::shown;
using standings::text;

struct Flow {
    eng::test::Harness& h;
    standings::Season season;
    std::function<void(const std::string&)> shot;  ///< takes a picture of the screen (or does nothing)
    int coinsBeforeReview = 0;
    int signedTeam = 0;
    int signedFee = 0;

    explicit Flow(eng::test::Harness& harness) : h(harness), season(harness) {}
    LeagueStatusVO& vo() { return season.vo(); }
    void picture(const std::string& name) {
        if (shot) shot(name);
    }
    /** Waits (real frames) until pred holds, at most seconds. */
    bool until(const std::function<bool()>& pred, float seconds = 6) {
        return season.stepUntil(pred, static_cast<int>(seconds * 60));
    }
    /** Taps a path once its view's canvas takes input. */
    bool tap(eng::Object& root, const std::string& path) {
        auto* canvas = root.getComponentInParent<eng::ui::Canvas>();
        until([&] { return canvas && canvas->enabled() && canvas->inputEnabled; }, 3);
        h.runFor(0.1f);
        return standings::tap(h, root, path);
    }
    /** Taps the middle of an element. */
    bool tapObj(eng::Object& o) {
        if (!o.activeInHierarchy()) return false;
        h.tap(standings::centre(&o));
        return true;
    }
    bool tapAlertOk() {
        if (!until([] { return Alert::instance.get() != nullptr; }, 3)) return false;
        h.runFor(0.7f);
        return tap(Alert::instance->object(), "Panel/btns/okBtn");
    }
    ContractDetailView* detail() {
        for (ContractDetailView* d : eng::Object::findObjectsOfType<ContractDetailView>())
            if (!d->destroyed && d->object().alive()) return d;
        return nullptr;
    }

    /** Every step in order, stopping at the first that fails. */
    void play() {
        ASSERT_NO_FATAL_FAILURE(playSeason());
        ASSERT_NO_FATAL_FAILURE(review());
        ASSERT_NO_FATAL_FAILURE(transfers());
        ASSERT_NO_FATAL_FAILURE(inbox());
        ASSERT_NO_FATAL_FAILURE(nextSeason());
        ASSERT_NO_FATAL_FAILURE(history());
    }

    void playSeason() {
        ASSERT_TRUE(season.ok);
        ASSERT_TRUE(season.playUntil(
            [&] {
                return vo().isAllSeasonEnd(World::loaded()) &&
                       CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData());
            },
            200));
        ASSERT_FALSE(vo().finalAwardGot);
        ASSERT_EQ(vo().season, 1);
        ASSERT_GT(vo().records.size(), 10u) << "a whole league season";
    }

    void review() {
        coinsBeforeReview = vo().coin;
        h.loadScene("LeagueScene");
        ASSERT_TRUE(until([] { return ContractResultView::instance.get() != nullptr; }, 5))
            << "the router opens the review";
        ContractResultView* r = ContractResultView::instance.get();
        h.runFor(5.0f);
        picture("contract_review");
        const int pay = r->coins;
        const auto checks = FinalAward::judge(World::loaded(), vo(), *vo().myContract);
        const int misses = static_cast<int>(
            std::count_if(checks.begin(), checks.end(), [](const auto& c) { return c.shown && !c.met; }));
        EXPECT_EQ(pay, FinalAward::awardAfter(vo().myContract->finalAward, misses));
        ASSERT_TRUE(tap(r->object(), "Panel/bottom/continueBtn"));
        EXPECT_EQ(vo().coin, coinsBeforeReview + pay) << "the review pays what is left of the award";
        EXPECT_TRUE(vo().finalAwardGot);
        ASSERT_TRUE(until([] { return LeagueMainView::instance && LeagueMainView::instance->started(); }, 4));
    }

    void transfers() {
        // The experience the season's reward screens would have paid and spent on skills (the rounds here are played
        // without them): a club of the top division asks for a player of level 35 to 70.
        vo().exp = std::max(vo().exp, ExpUtil::getExp(50));
        ASSERT_TRUE(tap(LeagueMainView::instance->object(), "Panel/transferBtn"));
        ASSERT_TRUE(until([] { return ContractListView::instance.get() != nullptr; }, 3));
        ContractListView* l = ContractListView::instance.get();
        h.runFor(1.5f);
        const size_t offers = vo().pendingContracts.size();
        ASSERT_GE(offers, 2u) << "his club and the clubs his scoring earned";
        picture("contract_list");

        // The dream club: a league unfolded, then a club of it that has made no offer, confirmed.
        ASSERT_TRUE(tap(l->object(), "Panel/mask/list/expectTeam/btn"));
        ASSERT_TRUE(until([] { return !eng::Object::findObjectsOfType<ChooseLeagueAndTeamView>().empty(); }, 3));
        ChooseLeagueAndTeamView* picker = eng::Object::findObjectsOfType<ChooseLeagueAndTeamView>().front();
        h.runFor(1.2f);
        eng::Object* leagueRows = picker->object().find("Panel/mask/list");
        ASSERT_TRUE(leagueRows && leagueRows->childCount() > 0);
        ASSERT_TRUE(tap(*leagueRows->child(0), "league"));
        h.runFor(1.0f);
        eng::Object* clubRows = leagueRows->child(0)->find("teams");
        ASSERT_TRUE(clubRows && clubRows->childCount() > 0);
        int wish = 0;
        for (int i = 0; i < std::min(5, clubRows->childCount()) && !wish; ++i) {
            auto* row = clubRows->child(i)->getComponent<ARender>();
            const TeamVOPtr* t = row ? row->dataAs<TeamVOPtr>() : nullptr;
            if (!t || !*t) continue;
            const int id = (*t)->id;
            if (std::none_of(vo().pendingContracts.begin(), vo().pendingContracts.end(),
                             [id](const PendingContractVO& p) { return p.team == id; })) {
                wish = id;
                ASSERT_TRUE(tapObj(*clubRows->child(i)));
                ASSERT_TRUE(tapAlertOk()) << "the club is confirmed";
            }
        }
        ASSERT_GT(wish, 0);
        ASSERT_TRUE(until([&] { return l->getComponent<eng::ui::Canvas>()->enabled(); }, 3));
        h.runFor(1.0f);
        ASSERT_EQ(vo().expectTeams, std::vector<int>{wish});
        ASSERT_EQ(vo().pendingContracts.size(), offers + 1);
        auto rows = standings::rowsOf<ContractRenderWithOrder>(*l->object().find("Panel/mask/list"));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front()->dataAs<PendingContractVO>()->team, wish) << "the dream club leads the list";

        // Its offer: negotiate a little more salary, then sign.
        ASSERT_TRUE(tap(rows.front()->object(), "Panel"));
        ASSERT_TRUE(until([&] { return detail() != nullptr; }, 3));
        h.runFor(1.2f);
        ContractDetailView* d = detail();
        picture("contract_detail");
        ASSERT_TRUE(tap(d->object(), "Panel/bottom/negoBtn"));
        ASSERT_TRUE(until([] { return !eng::Object::findObjectsOfType<NegotiatingView>().empty(); }, 3));
        NegotiatingView* n = eng::Object::findObjectsOfType<NegotiatingView>().front();
        h.runFor(1.2f);
        // A tap at the slider's far end asks for the most it allows.
        eng::Object* slider = n->object().find("Panel/fee/salary/Slider");
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(slider)->worldCorners(c);
        h.tap({c[0].x + (c[2].x - c[0].x) * 0.98f, (c[0].y + c[2].y) * 0.5f});
        EXPECT_GT(n->salarySlider->value(), 0);
        ASSERT_TRUE(tap(n->object(), "Panel/btns/negoBtn"));
        h.runFor(3.0f);
        ASSERT_TRUE(shown(n->object(), "Panel/nego/result"));
        EXPECT_TRUE(n->res == 1 || n->res == 2) << "one term asked within the sliders: accepted or countered";
        picture("contract_negotiation");
        ASSERT_TRUE(tap(n->object(), "Panel/btns/closeBtn"));
        h.runFor(1.2f);
        signedTeam = d->pvo.team;
        signedFee = d->pvo.contract.transterFee;
        ASSERT_TRUE(tap(d->object(), "Panel/bottom/confirmBtn"));
        ASSERT_TRUE(tapAlertOk());
        ASSERT_TRUE(vo().nextContract);
        EXPECT_EQ(vo().nextContract->team, wish);
        ASSERT_TRUE(until([] { return !ContractListView::instance && LeagueMainView::instance; }, 5))
            << "after signing the detail view's back leads to the hub";
    }

    void inbox() {
        ASSERT_TRUE(until([] { return LeagueMainView::instance && LeagueMainView::instance->started(); }, 4));
        h.runFor(1.0f);
        ASSERT_FALSE(vo().mails.empty()) << "the season's mail rules wrote to him";
        for (MailVO& m : vo().mails) m.readed = false;  // none opened yet
        EXPECT_TRUE(shown(LeagueMainView::instance->object(), "Panel/btns/scheduleBtn/mailHint"));
        ASSERT_TRUE(tap(LeagueMainView::instance->object(), "Panel/startBtnBig"));
        ASSERT_TRUE(tapAlertOk()) << "unread mail first";
        ASSERT_TRUE(until([] { return MailView::instance.get() != nullptr; }, 4));
        MailView* v = MailView::instance.get();
        h.runFor(2.0f);
        auto rows = standings::rowsOf<MailRender>(*v->object().find("Panel/mask/list"));
        ASSERT_FALSE(rows.empty());
        // The newest mail with something to take, among the first rows on screen.
        MailRender* award = nullptr;
        for (size_t i = 0; i < std::min<size_t>(3, rows.size()) && !award; ++i) {
            const MailVO* m = rows[i]->dataAs<MailVO>();
            if ((m->awardCoins > 0 || m->awardGems > 0) && !m->awardGot) award = rows[i];
        }
        MailRender* first = award ? award : rows.front();
        ASSERT_TRUE(tap(first->object(), "Panel/title"));
        h.runFor(0.8f);
        EXPECT_TRUE(first->opened());
        picture("inbox_opened");
        if (award) {
            const MailVO m = *award->dataAs<MailVO>();
            const int coins = vo().coin, gems = vo().gems;
            ASSERT_TRUE(
                tap(award->object(), m.awardCoins > 0 ? "Panel/content/btns/coinBtn" : "Panel/content/btns/gemBtn"));
            if (m.awardCoins > 0) {
                EXPECT_EQ(vo().coin, coins + m.awardCoins);
            } else {
                EXPECT_EQ(vo().gems, gems + m.awardGems);
            }
            EXPECT_TRUE(award->dataAs<MailVO>()->awardGot);
        }
        // The rest are read one after another (as the player scrolls down to them).
        for (MailRender* r : rows)
            if (!r->opened() && !r->dataAs<MailVO>()->readed) r->onClickTitle();
        for (const MailVO& m : vo().mails) EXPECT_TRUE(m.readed) << m.type;
        v->close();
        ASSERT_TRUE(until(
            [] { return !MailView::instance && LeagueMainView::instance && LeagueMainView::instance->started(); }, 4));
    }

    /** The hub is on screen and staying: the old season's hub leaves while the new one waits to open. */
    static bool hubOpen() {
        return LeagueMainView::instance && LeagueMainView::instance->started() && !LeagueMainView::instance->isHide;
    }
    void nextSeason() {
        const int coins = vo().coin;
        h.runFor(1.0f);
        ASSERT_TRUE(tap(LeagueMainView::instance->object(), "Panel/startBtnBig"));
        ASSERT_TRUE(tapAlertOk());
        ASSERT_TRUE(until([&] { return vo().season == 2 && hubOpen(); }, 8));
        season.stepUntil(matchday::MatchDay::idle, 600);
        EXPECT_EQ(vo().myTeam, signedTeam) << "season 2 at the new club";
        EXPECT_EQ(vo().coin, coins + signedFee) << "with its fee";
        EXPECT_FALSE(vo().finalAwardGot);
        const auto history = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), vo().saveSlotID);
        ASSERT_TRUE(history);
        ASSERT_EQ(history->size(), 1u) << "season 1 is history";
    }

    void history() {
        ASSERT_TRUE(until(hubOpen, 10));
        h.runFor(1.0f);
        ASSERT_TRUE(until([] { return LeagueMainView::instance && LeagueMainView::instance->started(); }, 4));
        ASSERT_TRUE(tap(LeagueMainView::instance->object(), "Panel/btns/moreBtn"));
        ASSERT_TRUE(until([] { return !eng::Object::findObjectsOfType<MoreView>().empty(); }, 4));
        MoreView* more = eng::Object::findObjectsOfType<MoreView>().front();
        h.runFor(1.5f);
        ASSERT_TRUE(tap(more->object(), "Panel/statsBtn"));
        ASSERT_TRUE(until([] { return !eng::Object::findObjectsOfType<LeagueHistoryView>().empty(); }, 4));
        eng::Weak<LeagueHistoryView> v(eng::Object::findObjectsOfType<LeagueHistoryView>().front());
        h.runFor(3.5f);
        ASSERT_TRUE(v) << "the history screen stays open";
        eng::Object* content = v->object().find("Panel/pages/Viewport/Content");
        ASSERT_NE(content, nullptr);
        auto pages = standings::rowsOf<LeagueHistoryRender>(*content);
        ASSERT_EQ(pages.size(), 2u) << "season 1 and the running season 2";
        ASSERT_TRUE(pages[0]->dataAs<HistroyVO>() && pages[1]->dataAs<HistroyVO>());
        EXPECT_EQ(pages[0]->dataAs<HistroyVO>()->season, 1);
        EXPECT_EQ(pages[1]->dataAs<HistroyVO>()->team, signedTeam);
        EXPECT_FALSE(text(pages[0]->object(), "Panel/infoList/l1/Text").empty());
        // Back to the first season with a swipe to the right.
        eng::Object* area = v->object().find("Panel/pages");
        ASSERT_TRUE(area && area->getComponent<ViewFlipper>());
        const eng::Vec2 mid = standings::centre(area);
        h.drag(mid, mid + eng::Vec2{120, 0}, 0.12f);
        h.runFor(1.2f);
        picture("history_page");
        EXPECT_EQ(area->getComponent<ViewFlipper>()->currentRenderDex(), 0);
    }
};

}  // namespace seasonend
