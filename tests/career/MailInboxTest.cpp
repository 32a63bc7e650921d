// The inbox: order and the empty hint, the rows' texts and age, folding,
// and the award buttons: each pays once, together with its mark; the rating
// request pays at once; items lead to the shop's tab; energy waits while the
// meter is full.

#include "engine/ui/Selectable.h"

#include "CareerScreensFixture.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/MailRender.h"
#include "career/ui/MailView.h"
#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/Alert.h"
#include "progression/EnergyControler.h"
#include "progression/ui/ItemView.h"

#include <gtest/gtest.h>

namespace {

using careerscreens::shown;
using careerscreens::text;

// Plays the inbox on a running season: tests add mails to the career record, open the view, then
// tap or call its rows' handlers and let time pass. Rows are looked up by mail type, and live()
// reads the record itself, so a test can tell what a row shows from what the career holds. The
// session's needSave flag shows whether a change still waits to be saved.
struct Inbox : careerscreens::Season {
    void SetUp() override {
        Season::SetUp();
        LeagueSession::instance();  // the career scene's session
    }
    MailView* open() {
        MailView* v = MailView::create();
        // One second also passes the 0.8 s after opening in which close() is ignored, so tests may
        // close the view right away.
        h.runFor(1.0f);
        return v;
    }
    std::vector<MailRender*> rows(MailView& v) {
        return standings::rowsOf<MailRender>(*v.object().find("Panel/mask/list"));
    }
    // Gives null when no row shows such a mail; rows are searched in list order and the first
    // match wins.
    MailRender* rowOf(MailView& v, const std::string& type) {
        for (MailRender* r : rows(v))
            if (r->dataAs<MailVO>()->type == type) return r;
        return nullptr;
    }
    const MailVO& live(const std::string& type) {
        for (const MailVO& m : vo.mails)
            if (m.type == type) return m;
        // A reference cannot be null, so a missing mail ends the test with an exception.
        throw std::runtime_error("no mail " + type);
    }
};

TEST_F(Inbox, NewestFirstWithTheEmptyHintOnlyWithoutMail) {
    MailView* empty = open();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(shown(empty->object(), "Panel/mask/noMailHint"));
    EXPECT_TRUE(rows(*empty).empty());
    // The empty view is destroyed directly instead of being closed, before the mails change and a
    // second view is opened.
    eng::Object::destroy(&empty->object());
    h.step();

    vo.round = 5;
    addMail(MailVO::CLUB_WIN_3, 4);
    addMail(MailVO::FREE_GEMS, 0, 5).readed = true;
    addMail(MailVO::CLUB_HAT_TRICK, 7);
    // The mails date from round 5 and are read in round 8, so their age is 8 - 5 = 3 weeks.
    vo.round = 8;
    MailView* v = open();
    EXPECT_FALSE(shown(v->object(), "Panel/mask/noMailHint"));
    auto listed = rows(*v);
    ASSERT_EQ(listed.size(), 3u);
    // The ids follow the order of adding, 0 to 2, so newest first reads 2, 1, 0. The mail already
    // read is therefore row 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(listed[static_cast<size_t>(i)]->dataAs<MailVO>()->id, 2 - i);
    EXPECT_EQ(text(listed[0]->object(), "Panel/title/timeText"), LM::getText("weeksago_", 3));
    EXPECT_TRUE(shown(listed[0]->object(), "Panel/title/newIcon"));
    EXPECT_FALSE(shown(listed[1]->object(), "Panel/title/newIcon")) << "a read mail has no new mark";
    const std::string body = text(listed[0]->object(), "Panel/content/Text");
    EXPECT_FALSE(body.empty());
    EXPECT_EQ(body.find('#'), std::string::npos) << body;
}

TEST_F(Inbox, OpeningARowMarksItReadAndTheSaveFollowsTheInbox) {
    addMail(MailVO::CLUB_WIN_3, 4);
    MailView* v = open();
    MailRender* r = rows(*v).front();
    EXPECT_FALSE(shown(r->object(), "Panel/content"));
    ASSERT_TRUE(standings::tap(h, r->object(), "Panel/title"));
    EXPECT_TRUE(r->opened());
    EXPECT_TRUE(shown(r->object(), "Panel/content"));
    EXPECT_TRUE(vo.mails[0].readed);
    // Reading a mail only raises the flag; the save comes later, and the flag must be down again
    // once the inbox has closed.
    EXPECT_TRUE(LeagueSession::instance().needSave());
    EXPECT_TRUE(shown(r->object(), "Panel/content/btns/coinBtn"));
    EXPECT_FALSE(shown(r->object(), "Panel/content/btns/gemBtn"));
    EXPECT_EQ(text(r->object(), "Panel/content/btns/coinBtn/coin/c/Text"), "4");

    v->close();
    h.runFor(1.2f);
    EXPECT_FALSE(MailView::instance);
    EXPECT_FALSE(LeagueSession::instance().needSave()) << "the inbox saved as it went";
    EXPECT_TRUE(LeagueMainView::instance);
}

TEST_F(Inbox, AwardsPayOnceTogetherWithTheirMark) {
    vo.coin = 10;
    vo.gems = 0;
    addMail(MailVO::REVIEW, 300);
    addMail(MailVO::FREE_GEMS, 0, 5);
    MailView* v = open();
    MailRender* review = rowOf(*v, MailVO::REVIEW);
    ASSERT_TRUE(review);
    EXPECT_EQ(text(review->object(), "Panel/content/btns/coinBtn/Text"), LM::getText("review"));
    review->onGetAward();
    EXPECT_EQ(vo.coin, 310) << "the rating request pays at once";
    EXPECT_TRUE(live(MailVO::REVIEW).awardGot);
    // Calling the handler skips the button and its interactable state, so the award's own mark has
    // to refuse the second payment.
    review->onGetAward();  // a second tap in the same frame
    EXPECT_EQ(vo.coin, 310);
    EXPECT_EQ(text(review->object(), "Panel/content/btns/coinBtn/Text"), LM::getText("got"));
    EXPECT_FALSE(review->object().find("Panel/content/btns/coinBtn")->getComponent<eng::ui::Button>()->interactable);

    MailRender* gems = rowOf(*v, MailVO::FREE_GEMS);
    gems->onGetGem();
    gems->onGetGem();
    EXPECT_EQ(vo.gems, 5);
    EXPECT_TRUE(live(MailVO::FREE_GEMS).awardGot);
    // Unlike a mail that was merely read, a claimed award leaves no save waiting, even with the
    // inbox still open.
    EXPECT_FALSE(LeagueSession::instance().needSave());
}

TEST_F(Inbox, FreeEnergyWaitsWhileTheMeterIsFull) {
    addMail(MailVO::FREE_ENERGY);
    // 6 is above the limit of 5, so the claim is refused and the mail keeps its award.
    vo.energy = 6;
    MailView* v = open();
    MailRender* r = rowOf(*v, MailVO::FREE_ENERGY);
    r->onCheckItem();
    EXPECT_FALSE(live(MailVO::FREE_ENERGY).awardGot) << "it stays to be taken later";
    // The same row is used again without reopening the inbox, so the meter has to be read at the
    // moment of the tap.
    vo.energy = 2;
    r->onCheckItem();
    EXPECT_TRUE(live(MailVO::FREE_ENERGY).awardGot);
    EXPECT_EQ(vo.energy, 6);
    EXPECT_FALSE(Alert::instance) << "energy needs no trip to the shop";
}

TEST_F(Inbox, ItemMailsLeadToTheirShopTab) {
    struct Case {
        std::string type;
        int tab;
        // Whether the shop should open with its agent first, which is expected for the shoes only.
        bool agentFirst;
    } cases[] = {{MailVO::FREE_SHOES, ItemView::SHOES_TAB, true}, {MailVO::JOIN_WC_CONDITION, 1, false}};
    for (const Case& c : cases) {
        // With the list emptied, rowOf() and live() can only find this case's mail.
        vo.mails.clear();
        addMail(c.type, 0, 0, c.type == MailVO::FREE_SHOES ? 1 : 100);
        MailView* v = open();
        MailRender* r = rowOf(*v, c.type);
        ASSERT_TRUE(r) << c.type;
        r->onCheckItem();
        // The item is marked as taken at once, before the alert that offers the way to the shop
        // has been answered.
        EXPECT_TRUE(live(c.type).awardGot) << c.type;
        h.runFor(0.8f);
        ASSERT_TRUE(Alert::instance) << c.type;
        Alert::instance->onOk();
        // This wait covers both the inbox going away and the shop appearing in its place.
        h.runFor(1.6f);
        EXPECT_FALSE(MailView::instance) << c.type;
        ASSERT_TRUE(ItemView::instance) << c.type;
        EXPECT_EQ(ItemView::instance->tab, c.tab) << c.type;
        EXPECT_EQ(ItemView::instance->agentFirst, c.agentFirst) << c.type;
        // A shop left over from the first case would satisfy the instance check of the second one.
        eng::Object::destroy(&ItemView::instance->object());
        h.runFor(0.2f);
    }
}

TEST_F(Inbox, BackIsIgnoredJustAfterOpening) {
    // open() would not do here: its full second would already be past the 0.8 s.
    MailView* v = MailView::create();
    h.runFor(0.3f);
    v->close();
    h.runFor(1.2f);
    // An early close is dropped, not postponed: 1.5 s after opening the inbox is still there, and
    // only a new call closes it.
    EXPECT_TRUE(MailView::instance) << "within 0.8 s of its first frame";
    v->close();
    h.runFor(1.2f);
    EXPECT_FALSE(MailView::instance);
}

TEST_F(Inbox, TheContractButtons) {
    MailView* v = open();
    v->onNextContract();
    h.runFor(0.5f);
    ASSERT_TRUE(Alert::instance) << "no contract is signed yet";
    Alert::instance->onOk();
    h.runFor(0.5f);
    v->onMyContract();
    h.runFor(1.0f);
    // Only the canvas is switched off, so the view stays alive and v can be used again after the
    // contract closes.
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->enabled()) << "the inbox steps aside for the contract";
    auto details = eng::Object::findObjectsOfType<ContractDetailView>();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_TRUE(details.front()->pvo.isCurrentSeaonContract);
    details.front()->onClose();
    h.runFor(1.2f);
    // Closing the contract has to bring the inbox back, or the player would be left with a hidden
    // screen.
    EXPECT_TRUE(v->getComponent<eng::ui::Canvas>()->enabled());
}

}  // namespace
