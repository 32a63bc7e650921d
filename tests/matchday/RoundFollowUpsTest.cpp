// The follow-ups of the season's occasions: which run for each occasion, and their one order (mail
// rules, kits, save, overlay).

#include "career/HandleMailCommand.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/LeagueSession.h"
#include "core/ui/AsynLoadingView.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/CareerFixture.h"

#include <gtest/gtest.h>

using Occasion = RoundOutcome::Occasion;

// Each table row gets a career of its own and one run of runRoundFollowUps. A listener on the mail
// command records the state at that moment, which proves the order; the checks after the run prove
// which follow-ups ran.
TEST(RoundFollowUps, EachOccasionRunsItsFollowUpsInOneOrder) {
    struct Case {
        const char* what;
        RoundOutcome outcome;
        int mails;
        bool saved, kitsCleared, overlayClosed;
    };
    // Four bools stand side by side here, so two swapped arguments still compile and quietly test
    // another case. Their order is played, userMatch, saveNow, handBack.
    auto outcome = [](Occasion o, bool played, bool userMatch, bool saveNow, bool handBack) {
        RoundOutcome r;
        r.occasion = o;
        r.played = played;
        r.userMatch = userMatch;
        r.saveNow = saveNow;
        r.handBack = handBack;
        return r;
    };
    // The second row keeps the flags apart: with played false and saveNow true nothing is mailed
    // or saved, yet handBack still clears the kits and closes the overlay. The skipper that played
    // on saves without a mail.
    const Case cases[] = {
        {"his league match handed back", outcome(Occasion::LEAGUE_ROUND, true, true, true, true), 1, true, true, true},
        {"a finished cup handed back", outcome(Occasion::CUP_ROUND, false, true, true, true), 0, false, true, true},
        {"a cup round closed at the hub", outcome(Occasion::CUP_ROUND, true, false, false, false), 1, false, false,
         false},
        {"the skipper played on", outcome(Occasion::ROUNDS_SKIPPED, true, false, true, false), 0, true, false, false},
        {"the skipper played nothing", outcome(Occasion::ROUNDS_SKIPPED, false, false, true, false), 0, false, false,
         false},
        {"the season turned over", outcome(Occasion::SEASON_START, true, false, true, false), 1, true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        careerfixture::Career c;
        ASSERT_TRUE(c.ok);
        c.settle();
        // A number other than 0 makes the clearing visible, since a cleared kit reads 0 below.
        LeagueSession::instance().kits.mine = 3;
        ASSERT_TRUE(AsynLoadingView::create());
        // What the mail rules see when they run: nothing after them has run yet.
        int mails = 0;
        // Each flag starts at the opposite of what is expected, so a listener that failed to set
        // it could not pass the checks.
        bool kitsAtMail = false, savingAtMail = true, overlayAtMail = false;
        const int id = HandleMailCommand::onExcuted.add([&](const LeagueStatusVO&) {
            ++mails;
            kitsAtMail = LeagueSession::currentKits().mine == 3;
            savingAtMail = BackgroundSaver::busy();
            overlayAtMail = AsynLoadingView::instance.get() != nullptr;
        });
        runRoundFollowUps(k.outcome);
        // The listener holds references to this pass's locals, so it has to go before they do;
        // left in place, the next row's mail would write to dead variables.
        HandleMailCommand::onExcuted.remove(id);
        EXPECT_EQ(mails, k.mails);
        // With no mail the listener never ran and the flags still hold their starting values, so
        // there is no order to check.
        if (mails > 0) {
            EXPECT_TRUE(kitsAtMail) << "the kits are cleared after the mail rules";
            EXPECT_FALSE(savingAtMail) << "the save comes after the mail rules, so it writes their mails";
            EXPECT_TRUE(overlayAtMail) << "the overlay closes last";
        }
        // The save is recognised by the saver being busy, so this has to be read before anything
        // gives it time to finish.
        EXPECT_EQ(BackgroundSaver::busy(), k.saved);
        EXPECT_EQ(LeagueSession::currentKits().mine == 0, k.kitsCleared);
        EXPECT_EQ(AsynLoadingView::instance.get() == nullptr, k.overlayClosed);
        // Rows without a hand-back leave the overlay open; closing it here lets the next row start
        // with a new one.
        AsynLoadingView::close();
        c.settle();
    }
}
