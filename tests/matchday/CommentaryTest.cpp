// The live commentary: which kind of line each message writes with whose names, the once-per-match
// shield and attack badges, the rows' minute, side, icon, colour and sound, and the line drawing.

#include "MatchViewFixture.h"
#include "core/career/LeagueSession.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/World.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "services/GMTTimer.h"

using namespace matchview;

namespace {

// Two boots that differ only in their boost: item 8 carries the defence boost, item 9 the attack
// boost. The badge test puts both in use, so the ids here must match the ones in its loop.
const std::string SHOES =
    "<Items>"
    "<item><id>8</id><coin>1</coin><gems>0</gems><rounds>9</rounds><totalSeconds>0</totalSeconds>"
    "<enabled>1</enabled><defenceBoost>1</defenceBoost></item>"
    "<item><id>9</id><coin>1</coin><gems>0</gems><rounds>9</rounds><totalSeconds>0</totalSeconds>"
    "<enabled>1</enabled><attackBoost>1</attackBoost></item></Items>";

}  // namespace

// Sends one message per row of the table into the same open match and reads back the row it adds.
// The message alone does not fix the kind: MSG_PRE_SHOOT gives K1, K17, K10, K9, K23 or K22
// depending on the kick type, and the result messages also depend on whether the chance was won.
TEST_F(MatchView, EachMessageWritesItsKindOfLine) {
    open(league(1, 2));
    struct Case {
        const char* name;
        std::string message;
        // Whether the attack is the user's. It decides the order of the teams, attackers first: in
        // league(1, 2) true gives T1|T2 and false gives T2|T1.
        bool mine;
        KickType kind;
        // A win turns the same MSG_SHOOT_RESULT from K4 into K3. The fault flag picks the name in
        // a miss from the user's chance: true names the user's player Ayo, false the team-mate who
        // shot, Brio, while the kind stays K11.
        bool win, fault;
        std::string expected;  ///< the line: kind, #0#, #1#, #p#
    };
    // Goal rows expect an empty last field, because the scorer is not part of the goal line; he is
    // written to a label of his own, which the sounds test below checks.
    const Case cases[] = {
        {"build-up", MatchSimulator::MSG_ATTACK, false, KickType::NORMAL, false, false, "K0|T2|T1|Brio"},
        {"user's build-up", MatchSimulator::MSG_ATTACK, true, KickType::NORMAL, false, false, "K0|T1|T2|Ayo"},
        {"pre-shot", MatchSimulator::MSG_PRE_SHOOT, false, KickType::NORMAL, false, false, "K1|T2|T1|Brio"},
        {"a corner", MatchSimulator::MSG_PRE_SHOOT, false, KickType::CORNOR, false, false, "K17|T2|T1|Brio"},
        {"a free kick", MatchSimulator::MSG_PRE_SHOOT, true, KickType::FREEKICK, false, false, "K10|T1|T2|Ayo"},
        {"a penalty", MatchSimulator::MSG_PRE_SHOOT, true, KickType::PENALTY, false, false, "K9|T1|T2|Ayo"},
        {"a pass", MatchSimulator::MSG_PRE_SHOOT, true, KickType::PASS, false, false, "K23|T1|T2|Ayo"},
        {"a dribble", MatchSimulator::MSG_PRE_SHOOT, true, KickType::DRIBBLE, false, false, "K22|T1|T2|Ayo"},
        {"a shot", MatchSimulator::MSG_SHOOT, false, KickType::NORMAL, false, false, "K2|T2|T1|Brio"},
        {"a penalty shot", MatchSimulator::MSG_SHOOT, false, KickType::PENALTY, false, false, "K5|T2|T1|Brio"},
        {"a goal", MatchSimulator::MSG_GOAL, false, KickType::NORMAL, true, false, "K16|T2|T1|"},
        {"a penalty goal", MatchSimulator::MSG_GOAL, false, KickType::PENALTY, true, false, "K6|T2|T1|"},
        {"the opponent's miss", MatchSimulator::MSG_SHOOT_RESULT, false, KickType::NORMAL, false, false,
         "K4|T2|T1|Brio"},
        {"the user's miss", MatchSimulator::MSG_SHOOT_RESULT, true, KickType::NORMAL, false, true, "K11|T1|T2|Ayo"},
        {"a team-mate's miss from the user's chance", MatchSimulator::MSG_SHOOT_RESULT, true, KickType::NORMAL, false,
         false, "K11|T1|T2|Brio"},
        {"the user's missed penalty", MatchSimulator::MSG_SHOOT_RESULT, true, KickType::PENALTY, false, true,
         "K7|T1|T2|Ayo"},
        {"a scored shot", MatchSimulator::MSG_SHOOT_RESULT, false, KickType::NORMAL, true, false, "K3|T2|T1|Brio"},
        {"a pass made", MatchSimulator::MSG_PASS_RESULT, true, KickType::PASS, true, false, "K18|T1|T2|Ayo"},
        {"a pass lost", MatchSimulator::MSG_PASS_RESULT, true, KickType::PASS, false, false, "K19|T1|T2|Ayo"},
        {"a dribble made", MatchSimulator::MSG_DRIBBLE_RESULT, true, KickType::DRIBBLE, true, false, "K20|T1|T2|Ayo"},
        {"a dribble lost", MatchSimulator::MSG_DRIBBLE_RESULT, true, KickType::DRIBBLE, false, false, "K21|T1|T2|Ayo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchEventPtr e = event(10, true, c.mine, c.kind);
        e->isWin = c.win;
        e->isMyFault = c.fault;
        // Index 1 is Brio, index 0 is Ava. A value other than 0 shows that the name comes from the
        // event's shooter.
        e->shootPlayerDex = 1;
        // The count is taken anew for each case, since rows pile up in the one match. The assert
        // on exactly one new row must come before rows().back() is read, or a silent message would
        // be compared with the previous case's line.
        const size_t before = rows().size();
        say(c.message, e);
        ASSERT_EQ(rows().size(), before + 1);
        EXPECT_EQ(line(rows().back()), c.expected);
    }
    // A goal message of a chance that did not score writes nothing.
    MatchEventPtr none = event(12, true, false, KickType::NORMAL);
    const size_t before = rows().size();
    // The event is not marked as won, unlike the goal rows in the table, so the row count has to
    // stay where it was.
    say(MatchSimulator::MSG_GOAL, none);
    EXPECT_EQ(rows().size(), before);
}

// Start and end markers have no attacking side and no player, so the home team fills #0#, the away
// team #1#, and #p# stays empty.
TEST_F(MatchView, StartEndAndExtraTimeLinesNameHomeAndAway) {
    open(eventMatch(1, 2, 2, true));
    struct Case {
        std::string message;
        MatchEventPtr e;
        int kind;
    };
    // The same MSG_MATCH_START gives kind 12 or 13 depending on the half held by the marker. Order
    // matters for the fourth row: it needs the score still level to give 27.
    const Case cases[] = {
        {MatchSimulator::MSG_MATCH_START, marker(true, true), 12},
        {MatchSimulator::MSG_FIRST_HALF_END, marker(false, true), 14},
        {MatchSimulator::MSG_MATCH_START, marker(true, false), 13},
        {MatchSimulator::MSG_SECOND_HALF_END, marker(false, false), 27},  // level, extra time follows
        {MatchSimulator::MSG_ET_START, marker(true, false, true), 24},
        {MatchSimulator::MSG_ET_END, marker(false, false, true), 25},
    };
    for (const Case& c : cases) {
        say(c.message, c.e);
        EXPECT_EQ(line(rows().back()), eng::cat("K", c.kind, "|T1|T2|")) << c.message;
        // A marker belongs to neither side, so its text is centred and the side-bound icon and
        // minute stay hidden.
        EXPECT_EQ(text(rows().back(), "Panel/descTxt")->alignment, eng::TextAnchor::MiddleCenter);
        EXPECT_FALSE(rows().back()->object().find("team1Icon")->activeSelf());
        EXPECT_FALSE(rows().back()->object().find("time2Txt")->activeSelf());
    }
    // Ahead at full time, the match ends there.
    sim->result->team2Goals = 1;
    // With the score now 0-1 the same message that gave K27 in the table gives K15. The goal is
    // set only after the loop, which relies on a level score.
    say(MatchSimulator::MSG_SECOND_HALF_END, marker(false, false));
    EXPECT_EQ(line(rows().back()), "K15|T1|T2|");
}

TEST_F(MatchView, ShieldAndAttackBadgesShowOncePerMatch) {
    ShoesConfProxy::loadFromText(SHOES);
    for (int id : {8, 9}) {
        // Each item is first added to the career and then put in use, both before the match opens.
        career->addItem(id, GMTTimer::nowLocalSeconds());
        career->addUsingItem(World::loaded(), id, GMTTimer::nowLocalSeconds());
    }
    open(league(1, 2));
    ASSERT_NE(MatchSession::instance, nullptr);
    // Both flags are set by hand, so the test does not wait for a boost to take effect in play.
    // They stay true for both rounds of the loop; only the record of badges already shown can make
    // the second round plain.
    MatchSession::instance->defenceBoostWorked = true;
    MatchSession::instance->attackBoostWorked = true;
    for (int i = 0; i < 2; ++i) {
        MatchEventPtr miss = event(20 + i, true, false, KickType::NORMAL);
        say(MatchSimulator::MSG_SHOOT_RESULT, miss);
        MatchEventRender* r = rows().back();
        // The shield line, K26, names the user's player Ayo although the opponent missed. The
        // second miss falls back to the ordinary K4 with the shooter, Ava.
        EXPECT_EQ(line(r), i == 0 ? "K26|T2|T1|Ayo" : "K4|T2|T1|Ava") << "opponent miss " << i;
        EXPECT_EQ(r->object().find("Panel/sheild")->activeSelf(), i == 0);
        MatchEventPtr mine = event(30 + i, true, true, KickType::NORMAL);
        say(MatchSimulator::MSG_PRE_SHOOT, mine);
        EXPECT_EQ(rows().back()->object().find("Panel/attack")->activeSelf(), i == 0) << "user pre-shot " << i;
    }
    EXPECT_TRUE(MatchSession::instance->sheildEffectShown);
    EXPECT_TRUE(MatchSession::instance->attackEffectShown);
    // One shield and one attack badge make at least two plays.
    EXPECT_GE(plays("enemeyMiss"), 2) << "each badge pops with its sound";
}

TEST_F(MatchView, RowsShowTheMinuteOnTheAttackingSideWithItsKitOrFlag) {
    // The two kits differ and are set before the match opens, so a row showing the wrong side's
    // kit cannot pass.
    LeagueSession::instance().kits.mine = 7;
    LeagueSession::instance().kits.theirs = 12;
    open(league(2, 1));  // the user's club plays away
    // The second argument is false for the second half, whose minutes count on from 45: 10 is
    // shown as 55'.
    MatchEventPtr home = event(10, false, false, KickType::NORMAL);
    say(MatchSimulator::MSG_ATTACK, home);
    MatchEventRender* r = rows().back();
    EXPECT_EQ(text(r, "time1Txt")->text(), "55'");
    EXPECT_TRUE(r->object().find("time1Txt")->activeSelf());
    EXPECT_FALSE(r->object().find("time2Txt")->activeSelf());
    EXPECT_EQ(text(r, "Panel/descTxt")->alignment, eng::TextAnchor::MiddleLeft);
    EXPECT_EQ(r->object().find("team1Icon")->getComponent<eng::ui::Image>()->sprite, KitIcons::sprite(12));
    MatchEventPtr away = event(3, true, true, KickType::NORMAL);
    // Extra time counts on from 90, so minute 3 of its first half is shown as 93'.
    away->isExtraTime = true;
    say(MatchSimulator::MSG_ATTACK, away);
    // The new message added a row, so the pointer is taken again; the old one still points to the
    // home attack.
    r = rows().back();
    EXPECT_EQ(text(r, "time2Txt")->text(), "93'");
    EXPECT_FALSE(r->object().find("team1Icon")->activeSelf());
    EXPECT_EQ(text(r, "Panel/descTxt")->alignment, eng::TextAnchor::MiddleRight);
    EXPECT_EQ(r->object().find("team2Icon")->getComponent<eng::ui::Image>()->sprite, KitIcons::sprite(7));
}

TEST_F(MatchView, NationalTeamsShowFlags) {
    career->myNationalTeam = 10001;
    // The opponent, 10002, is the second team, so its attack puts the flag on the right-hand icon.
    // The picture is looked up by team id, not by kit number.
    open(eventMatch(10001, 10002, 10001, false));
    say(MatchSimulator::MSG_ATTACK, event(5, true, false, KickType::NORMAL));
    EXPECT_EQ(rows().back()->object().find("team2Icon")->getComponent<eng::ui::Image>()->sprite, KitIcons::flag(10002));
}

TEST_F(MatchView, MissesGoalsAndTheirSounds) {
    open(league(1, 2));
    // Drops the sounds played while the match opened, so that the exact counts below start from
    // zero.
    eng::AudioSystem::current()->clearPlays();
    // The opponent's miss: dark red, shaking, a groan.
    say(MatchSimulator::MSG_SHOOT_RESULT, event(8, true, false, KickType::NORMAL));
    EXPECT_EQ(text(rows().back(), "Panel/descTxt")->color, MatchEventRender::MISS_TEXT);
    EXPECT_EQ(plays("disappointSound"), 1);
    // The user's own miss keeps its colour and plays the line sound.
    say(MatchSimulator::MSG_SHOOT_RESULT, event(9, true, true, KickType::NORMAL));
    EXPECT_NE(text(rows().back(), "Panel/descTxt")->color, MatchEventRender::MISS_TEXT);
    // Two messages have been sent but the line sound has played once: the opponent's miss played
    // its groan instead.
    EXPECT_EQ(plays("matchRender"), 1);
    // A goal: the goal line with the scorer, the cheer, the flash that settles.
    MatchEventPtr goal = event(11, true, false, KickType::NORMAL);
    // Without the win flag the goal message would write no row at all.
    goal->isWin = true;
    goal->shootPlayerDex = 0;
    say(MatchSimulator::MSG_GOAL, goal);
    MatchEventRender* r = rows().back();
    EXPECT_EQ(text(r, "Panel/goalTxt")->text(), "K16|T2|T1|");
    EXPECT_EQ(text(r, "Panel/descTxt")->text(), "");
    EXPECT_EQ(text(r, "Panel/nameTxt")->text(), "Ava");
    EXPECT_EQ(plays("cheerSound"), 1);
    // The name is already filled in but its object stays hidden during the flash, so text and
    // visibility are checked separately.
    EXPECT_FALSE(r->object().find("Panel/nameTxt")->activeSelf());
    h.runFor(1.5f);
    EXPECT_TRUE(r->object().find("Panel/nameTxt")->activeSelf()) << "the scorer shows once the flash is over";
    // The user's own goal names him.
    MatchEventPtr mine = event(14, true, true, KickType::NORMAL);
    // The second flag marks the goal as the user's own, which puts Ayo in the scorer's label.
    mine->isWin = mine->isMyPlayerGoal = true;
    say(MatchSimulator::MSG_GOAL, mine);
    EXPECT_EQ(text(rows().back(), "Panel/nameTxt")->text(), "Ayo");
    // The start of the first half and the ends of the halves have their whistles.
    say(MatchSimulator::MSG_MATCH_START, marker(true, true));
    say(MatchSimulator::MSG_FIRST_HALF_END, marker(false, true));
    EXPECT_EQ(plays("matchStartSound"), 1);
    EXPECT_EQ(plays("firstHalfEndSound"), 1);
    EXPECT_EQ(rows().back()->object().find("Panel")->getComponent<eng::ui::Image>()->color,
              MatchEventRender::MARKER_CARD);
}

TEST_F(MatchView, LinesAreDrawnFromTheirKindWithTheNamesFilledIn) {
    MatchLangConfProxy& p = MatchLangConfProxy::instance();
    EXPECT_EQ(p.getLang(World::loaded(), career.get(), MatchLangConfProxy::ATTACK, 0, 2, "Ayo"), "K0||T2|Ayo")
        << "team id 0: no name";
    // Replaces the source with one that has lines for the attack kind only. The second line holds
    // #p# twice to show that every occurrence is filled in.
    p.setSourceText("<MatchLang><attack><lang>No names at all.</lang><lang>#p# and #p#</lang></attack></MatchLang>");
    std::set<std::string> seen;
    // The line is drawn at random, so one call proves little. If both lines are equally likely,
    // the chance that 40 draws miss one of them is 2 × 0.5^40, about 2 in a million million. The
    // set drops the repeats.
    for (int i = 0; i < 40; ++i)
        seen.insert(p.getLang(World::loaded(), career.get(), MatchLangConfProxy::ATTACK, 1, 2, "Ayo"));
    EXPECT_EQ(seen, (std::set<std::string>{"No names at all.", "Ayo and Ayo"}));
    // The capture has to exist before the call, or the warning would go unrecorded. A kind without
    // lines yields an empty string and a warning.
    eng::Log::Capture cap;
    EXPECT_EQ(p.getLang(World::loaded(), career.get(), MatchLangConfProxy::GOAL, 1, 2, ""), "");
    EXPECT_TRUE(cap.hasWarning("no commentary line of kind 16"));
    // Every language's file gives every kind a message uses; a language without a file falls back.
    for (int id = 0; id < static_cast<int>(LM::LANG_ARR.size()); ++id) {
        LM::setCURRENT_LANG(id);
        // Loads the lines for the language just selected, so it must follow setCURRENT_LANG; it
        // also replaces the short source set above.
        p.setSource();
        for (int k = 0; k < MatchLangConfProxy::KIND_COUNT; ++k) {
            // This one kind may be empty in a language's file.
            if (k != MatchLangConfProxy::FREEKICK_SHOOT) {
                EXPECT_FALSE(p.allLangs()[static_cast<size_t>(k)].empty()) << k;
            }
        }
    }
    // The language is shared state that outlives the test, so it is set to 1 again after the loop
    // has left it on the last one.
    LM::setCURRENT_LANG(1);
}
