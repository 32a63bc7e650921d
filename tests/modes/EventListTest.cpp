// The event list: how a published list is read (caps, defaults, end dates on
// the network clock, and the checks a list from the network must pass) and
// the questions the badges ask (is an event open, how many).
#include "EventListFixture.h"
#include "core/data/World.h"

namespace eventlist_test {

// Each case changes one well-formed event, publishes it ahead of a second good one and looks at
// what the reader made of it. A kept event must leave the log silent even where a value was
// clamped or cut, while a refused one must leave a single warning. Award and experience outside
// their range are pulled back into it, but a cost outside 0 to 100 gems refuses the whole event.
TEST_F(EventList, ReadingOneEventAndTheChecksOfAListFromTheNetwork) {
    const std::string longId(80, 'a');
    // A refused case has no event to look at, so its check is null; a kept case must bring one and
    // leaves the warning empty.
    struct Case {
        const char* what;
        std::function<void(Ev&)> change;
        bool kept;
        std::function<void(const EventVO&)> check;  ///< on the event read
        const char* warning;                        ///< a fragment the skip's warning holds
    } cases[] = {
        {"award 5000 is read as 3000", [](Ev& e) { e.award = "5000"; }, true,
         [](const EventVO& e) { EXPECT_EQ(e.awardCoins, 3000); }, ""},
        {"exp 900 is read as 500", [](Ev& e) { e.exp = "900"; }, true, [](const EventVO& e) { EXPECT_EQ(e.exp, 500); },
         ""},
        {"award 0 and exp 0: no reward",
         [](Ev& e) {
             // Either reward alone keeps an event, so both have to be zero here. The next case
             // sets only the award to 0 and stays, because the experience is still the default 50.
             e.award = "0";
             e.exp = "0";
         },
         false, nullptr, "no coins and no experience"},
        {"award 0 and exp 50 stays", [](Ev& e) { e.award = "0"; }, true,
         [](const EventVO& e) { EXPECT_EQ(e.awardCoins, 0); }, ""},
        {"no cost costs 2 gems", [](Ev&) {}, true, [](const EventVO& e) { EXPECT_EQ(e.costGems, 2); }, ""},
        {"cost 0 is free", [](Ev& e) { e.cost = "0"; }, true, [](const EventVO& e) { EXPECT_EQ(e.costGems, 0); }, ""},
        {"haveET 1", [](Ev& e) { e.haveET = "1"; }, true, [](const EventVO& e) { EXPECT_TRUE(e.haveET); }, ""},
        {"haveET 2 is false", [](Ev& e) { e.haveET = "2"; }, true, [](const EventVO& e) { EXPECT_FALSE(e.haveET); },
         ""},
        {"2018.3.31 ends at the midnight after it", [](Ev& e) { e.endDate = "2018.3.31"; }, true,
         [](const EventVO& e) { EXPECT_DOUBLE_EQ(e.endSeconds, 1522540800.0); }, ""},
        {"a leap day", [](Ev& e) { e.endDate = "2020.2.29"; }, true,
         [](const EventVO& e) { EXPECT_DOUBLE_EQ(e.endSeconds, 1583020800.0); }, ""},
        {"not three parts: ended at once", [](Ev& e) { e.endDate = "2030.6"; }, true,
         [](const EventVO& e) { EXPECT_EQ(e.endSeconds, 0); }, ""},
        {"no id", [](Ev& e) { e.id.clear(); }, false, nullptr, "no <id>"},
        {"no name", [](Ev& e) { e.name.clear(); }, false, nullptr, "no <name>"},
        {"no end date", [](Ev& e) { e.endDate.clear(); }, false, nullptr, "no <endDate>"},
        {"no second team", [](Ev& e) { e.team2.clear(); }, false, nullptr, "a team is missing"},
        {"a team nobody knows", [](Ev& e) { e.team2 = "987654"; }, false, nullptr, "unknown team"},
        // What a list from the network must not do.
        {"a negative award is clamped, not taken", [](Ev& e) { e.award = "-500"; }, true,
         [](const EventVO& e) { EXPECT_EQ(e.awardCoins, 0); }, ""},
        {"a negative award and no exp: no reward",
         [](Ev& e) {
             // The award counts as 0 by the time the reward is judged: -500 is clamped, and with
             // no experience beside it the event is refused just like a plain 0 and 0.
             e.award = "-500";
             e.exp = "0";
         },
         false, nullptr, "no coins and no experience"},
        {"a negative exp is clamped", [](Ev& e) { e.exp = "-3"; }, true, [](const EventVO& e) { EXPECT_EQ(e.exp, 0); },
         ""},
        {"a team plays itself", [](Ev& e) { e.team2 = "1"; }, false, nullptr, "plays itself"},
        {"a number with letters", [](Ev& e) { e.award = "12abc"; }, false, nullptr, "<award> is not a whole number"},
        {"a number too big for one", [](Ev& e) { e.team1 = "99999999999"; }, false, nullptr,
         "<team1> is not a whole number"},
        {"a fraction", [](Ev& e) { e.cost = "1.5"; }, false, nullptr, "<cost> is not a whole number"},
        {"month 13, day 40", [](Ev& e) { e.endDate = "2018.13.40"; }, false, nullptr,
         "<endDate> \"2018.13.40\" is not a real date"},
        {"no 29 February in 2018", [](Ev& e) { e.endDate = "2018.2.29"; }, false, nullptr, "is not a real date"},
        {"letters in a date", [](Ev& e) { e.endDate = "2018.x.1"; }, false, nullptr, "is not a real date"},
        {"a long id is cut to 64 characters", [&](Ev& e) { e.id = longId; }, true,
         [](const EventVO& e) { EXPECT_EQ(e.id, std::string(64, 'a')); }, ""},
        {"control characters are dropped", [](Ev& e) { e.name = "Cup&#7;&#x1b;[31m Final"; }, true,
         [](const EventVO& e) { EXPECT_EQ(e.name, "Cup[31m Final"); }, ""},
        {"a negative cost would pay gems: refused", [](Ev& e) { e.cost = "-5"; }, false, nullptr,
         "<cost> -5 is outside 0..100 gems"},
        {"an absurd cost: refused", [](Ev& e) { e.cost = "5000"; }, false, nullptr, "<cost> 5000 is outside"},
        {"cost 100 is the most", [](Ev& e) { e.cost = "100"; }, true,
         [](const EventVO& e) { EXPECT_EQ(e.costGems, 100); }, ""},
        {"bidi, zero-width and tag characters leave a name",
         [](Ev& e) { e.name = "Cup &#x202E;Final&#x200B;&#xFEFF;&#x2066;&#x200F;!&#x2069;&#xE0041;&#x61C;&#xAD;"; },
         true, [](const EventVO& e) { EXPECT_EQ(e.name, "Cup Final!"); }, ""},
        {"an id with a bidi override is refused", [](Ev& e) { e.id = "ev&#x202E;gnp.exe"; }, false, nullptr,
         "<id> holds control or format characters"},
        {"an id with a zero-width joiner is refused", [](Ev& e) { e.id = "ev&#x200D;"; }, false, nullptr,
         "<id> holds control or format characters"},
        {"an id with a control character is refused", [](Ev& e) { e.id = "e&#7;v"; }, false, nullptr,
         "<id> holds control or format characters"},
        {"an id on a line of its own is read", [](Ev& e) { e.id = "\n  ev_x\n"; }, true,
         [](const EventVO& e) { EXPECT_EQ(e.id, "  ev_x"); }, ""},
        {"a name of only control characters is no name", [](Ev& e) { e.name = "&#9;&#10;"; }, false, nullptr,
         "no <name>"},
        {"a long name of wide characters is cut by characters, not bytes",
         [](Ev& e) {
             // Each of these characters takes three bytes in UTF-8, so the name is 210 bytes long
             // and the cut must leave 64 characters in 192 bytes. A cut at 64 bytes would end
             // after the first byte of the 22nd character and leave broken text.
             e.name.clear();
             for (int i = 0; i < 70; ++i) e.name += "\xE7\x90\x83";  // 球
         },
         true, [](const EventVO& e) { EXPECT_EQ(e.name.size(), 64u * 3); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ev e;
        c.change(e);
        // A good event after it: one bad event never takes the rest of the list with it.
        Ev after;
        // Its own id lets the check on the back of the list tell it from the changed event, which
        // comes first.
        after.id = "after";
        // Opened anew for each case, so the warnings counted below belong to this case alone.
        eng::Log::Capture log;
        // The reading succeeds even when the changed event is refused; a bad event costs only
        // itself, not the result of the call.
        ASSERT_TRUE(proxy().initData(World::loaded().teams, list({e, after})));
        // This has to be an assertion, because front and back below are undefined on an empty
        // list.
        ASSERT_EQ(proxy().eventList().size(), c.kept ? 2u : 1u);
        EXPECT_EQ(proxy().eventList().back()->id, "after");
        if (c.kept) {
            // Calling an empty std::function throws, so a kept case that forgot its check fails
            // here under its own name instead.
            ASSERT_TRUE(c.check);
            c.check(*proxy().eventList().front());
            EXPECT_TRUE(log.warnings().empty());
        } else {
            ASSERT_EQ(log.warnings().size(), 1u);
            // The warning names the event by its place, counted from one, which still works when
            // the id is the very thing that is missing.
            EXPECT_NE(log.warnings()[0].find("event 1"), std::string::npos) << log.warnings()[0];
            EXPECT_NE(log.warnings()[0].find(c.warning), std::string::npos) << log.warnings()[0];
        }
    }
}

// Both events carry the fixture's default id "ev". The list holds them in their published order,
// but a lookup by id has to settle on one, and the later one wins, so "First" can be reached
// through the list only.
TEST_F(EventList, ARepeatedIdStaysTwiceAndTheLaterOneIsFound) {
    Ev a, b;
    a.name = "First";
    b.name = "Second";
    ASSERT_TRUE(proxy().initData(World::loaded().teams, list({a, b})));
    ASSERT_EQ(proxy().eventList().size(), 2u);
    ASSERT_TRUE(proxy().getEventVO("ev"));
    EXPECT_EQ(proxy().getEventVO("ev")->name, "Second");
    EXPECT_EQ(proxy().getEventVO("none"), nullptr);
}

// A known event is put in place first, so that each rejected body can be seen to leave both the
// list and the inited flag as they were. A failed download must not cost the player the events
// already read.
TEST_F(EventList, WholeListsThatAreNotAListKeepThePreviousOne) {
    Ev kept;
    kept.id = "kept";
    ASSERT_TRUE(proxy().initData(World::loaded().teams, list({kept})));
    // The bodies fail in different ways: nothing at all, plain text, a tag left open, a wrong
    // root, two roots, and binary data. The wrong root is well-formed XML, so a check of the
    // syntax alone would let it through as a list without events.
    const char* bodies[] = {
        "",
        "not xml at all",
        "<Events><event><id>x</id></Events>",  // malformed
        "<Matches><event><id>x</id></event></Matches>",
        "<Events/><Events/>",
        "\x89PNG\r\n\x1a\n\x00\x01\xff\xfe",
    };
    for (const char* b : bodies) {
        SCOPED_TRACE(b);
        eng::Log::Capture log;
        EXPECT_FALSE(proxy().initData(World::loaded().teams, b));
        EXPECT_TRUE(log.hasWarning("event list:"));
        EXPECT_TRUE(proxy().inited());
        ASSERT_EQ(proxy().eventList().size(), 1u);
        EXPECT_EQ(proxy().eventList()[0]->id, "kept");
    }
    // Before any list, a failed reading leaves it unread.
    EventConfProxy::reset();
    EXPECT_FALSE(proxy().initData(World::loaded().teams, "garbage"));
    EXPECT_FALSE(proxy().inited());
    // An empty list is a list: it replaces the previous one.
    ASSERT_TRUE(proxy().initData(World::loaded().teams, list({kept})));
    ASSERT_TRUE(proxy().initData(World::loaded().teams, "<Events></Events>"));
    // The flag has to tell an empty list from a missing one, because the event screen offers its
    // retry when no list has been read.
    EXPECT_TRUE(proxy().inited());
    EXPECT_TRUE(proxy().eventList().empty());
}

// The cap keeps the head of the list: of e0 to e249 the first 200 stay, so e199 is the last one,
// e200 cannot be looked up, and the one warning counts the 50 left over.
TEST_F(EventList, EventsAfterTheTwoHundredthAreIgnored) {
    std::vector<Ev> many(250);
    // The ids carry their index, so the last event kept shows exactly where the list was cut.
    for (size_t i = 0; i < many.size(); ++i) many[i].id = "e" + std::to_string(i);
    eng::Log::Capture log;
    ASSERT_TRUE(proxy().initData(World::loaded().teams, list(many)));
    ASSERT_EQ(proxy().eventList().size(), EventConfProxy::MAX_EVENTS);
    EXPECT_EQ(proxy().eventList().back()->id, "e199");
    EXPECT_EQ(proxy().getEventVO("e200"), nullptr);
    EXPECT_TRUE(log.hasWarning("50 events after the 200th ignored"));
}

// Guards the list that ships with the game. A mistake in it would only skip an event with a
// warning, so the test demands a silent log as well as the full count; whoever edits that list has
// to bring the counts here along.
TEST_F(EventList, TheAuthoredListReadsCleanly) {
    auto text = eng::Resources::loadText(EventLoader::LOCAL_RESOURCE, ".xml");
    ASSERT_TRUE(text);
    eng::Log::Capture log;
    ASSERT_TRUE(proxy().initData(World::loaded().teams, *text));
    EXPECT_TRUE(log.warnings().empty());
    const auto& events = proxy().eventList();
    ASSERT_EQ(events.size(), 3u);
    int withET = 0, free = 0, ended = 0;
    // Set before the loop, because whether an event is out of date is judged against the network
    // clock.
    GMTTimer::setNetworkTime(1.75e9);  // 2025
    for (const EventVOPtr& e : events) {
        // A bool adds as 0 or 1, so each sum counts the events that meet its condition.
        withET += e->haveET;
        free += e->costGems == 0;
        ended += EventUtil::isOutDate(*e);
        EXPECT_NE(e->team1, e->team2);
    }
    EXPECT_EQ(withET, 1);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(ended, 1);
}

// The level follows the lower ability of the two sides: 35 from 80 up, then 5 less for each ten
// points down to 15 from 40, and 10 below that. A band includes its lower bound, which is why 80
// gives 35 and 79.9 gives 30.
TEST_F(EventList, SuggestedLevelByTheWeakerSide) {
    struct Case {
        float weaker;
        int lv;
    } cases[] = {{99, 35}, {80, 35}, {79.9f, 30}, {70, 30}, {60, 25}, {50, 20}, {40, 15}, {39, 10}, {5, 10}};
    std::string teams = "<Teams>";
    // The nine cases become teams 10 to 18. The loop that checks them adds the same 10 to find a
    // case's team again, so the two offsets must change together.
    for (size_t i = 0; i < std::size(cases); ++i)
        teams += "<Team><id>" + std::to_string(i + 10) + "</id><nick>T</nick><name>T</name><ability>" +
                 std::to_string(cases[i].weaker) +
                 "</ability><abilityOrder>1</abilityOrder><kit>1</kit><leagueIndex>10000_1</"
                 "leagueIndex><needPlayerLevel>0</needPlayerLevel><star>5</star>"
                 "<playersAttack>a|b</playersAttack><playersMiddle>c|d</playersMiddle></Team>";
    // The partner for every case. With an ability of 99 it is never the weaker side, so the result
    // depends on the case's team alone.
    teams +=
        "<Team><id>99</id><nick>S</nick><name>S</name><ability>99</ability><abilityOrder>1</abilityOrder><kit>1</kit>"
        "<leagueIndex>10000_1</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>9</star><playersAttack>a|b</"
        "playersAttack><playersMiddle>c|d</playersMiddle></Team></Teams>";
    TeamsConfigProxy::loadFromText(teams);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EventVO e;
        e.team1 = 99;
        e.team2 = static_cast<int>(i + 10);
        EXPECT_EQ(e.suggestLv(World::loaded()), cases[i].lv) << cases[i].weaker;
        // The same pair the other way round has to give the same level, which rules out a rule
        // that looks at one fixed side.
        std::swap(e.team1, e.team2);
        EXPECT_EQ(e.suggestLv(World::loaded()), cases[i].lv) << "either side";
    }
    // Puts the made-up teams away again. The checks above are expectations and not assertions, so
    // a wrong level does not leave the test before this line.
    TeamsConfigProxy::reset();
}

// Begins with three playable events and takes away one condition at a time. The count and the yes
// or no answer are asked side by side in each state, since the badges rely on both.
TEST_F(EventList, OpenEventsNeedTheClockALevelTenCareerAndAnUnwonLiveEvent) {
    const double now = 1.7e9;
    auto r = std::make_shared<LeagueStatusVO>();
    // Builds the event directly, past the XML reader, so an id and an end time are enough and the
    // end can be given in seconds relative to now.
    auto open = [&](const std::string& id, double endSeconds) {
        EventVO e;
        e.id = id;
        e.endSeconds = endSeconds;
        return e;
    };
    // Restores everything a case may have changed: the clock, the experience, the wins and the
    // list. The experience sits exactly on the threshold of level 10, so the "level 9" case needs
    // to take off just one point.
    auto reset = [&] {
        GMTTimer::setNetworkTime(now);
        r->exp = ExpUtil::getExp(10);
        r->finishedEvents.clear();
        proxy().setEvents({open("a", now + 3600), open("b", now + 7200), open("c", now + 86400)});
    };
    reset();
    EXPECT_TRUE(EventUtil::haveEvent(*r));
    EXPECT_EQ(EventUtil::eventNum(*r), 3);
    struct Case {
        const char* what;
        std::function<void()> change;
        int left;  ///< playable events after the change
    } cases[] = {
        {"one won",
         [&] {
             r->finishedEvents.push_back({"b", 2, 1, 1});
         },
         2},
        {"one ended",
         [&] {
             proxy().setEvents({open("a", now - 1), open("b", now + 7200), open("c", now + 86400)});
         },
         2},
        {"all won or ended",
         [&] {
             // Two events are won and the third ended a minute ago, so each is ruled out for its
             // own reason and 3 - 2 - 1 leaves none.
             r->finishedEvents = {{"a", 1, 0, 1}, {"c", 3, 2, 2}};
             proxy().setEvents({open("a", now + 3600), open("b", now - 60), open("c", now + 86400)});
         },
         0},
        {"level 9", [&] { r->exp = ExpUtil::getExp(10) - 1; }, 0},
        {"no network clock", [] { GMTTimer::resetNetworkTime(); }, 0},
        {"no list read", [] { EventConfProxy::reset(); }, 0},
        {"an empty list", [&] { proxy().setEvents({}); }, 0},
    };
    for (const Case& c : cases) {
        // The changes act on shared state through references, so without this a case would inherit
        // what the one before it did.
        reset();
        c.change();
        EXPECT_EQ(EventUtil::eventNum(*r), c.left) << c.what;
        EXPECT_EQ(EventUtil::haveEvent(*r), c.left > 0) << c.what;
    }
}

// The last day counts in full: 2031.3.31 ends at 1932768000, the UTC midnight that begins 1 April.
TEST_F(EventList, AnEventIsPlayableUntilTheMidnightAfterItsLastDay) {
    Ev e;
    e.endDate = "2031.3.31";
    ASSERT_TRUE(proxy().initData(World::loaded().teams, list({e})));
    const EventVO& ev = *proxy().eventList()[0];
    // A few seconds of margin, since the clock may move on between being set and being read.
    GMTTimer::setNetworkTime(1932768000.0 - 5);
    EXPECT_FALSE(EventUtil::isOutDate(ev));
    // The end itself already counts as over, so the comparison includes the exact second.
    GMTTimer::setNetworkTime(1932768000.0);
    EXPECT_TRUE(EventUtil::isOutDate(ev));
    // Before any list has been read nothing counts as out of date.
    EventConfProxy::reset();
    EXPECT_FALSE(EventUtil::isOutDate(ev));
}

}  // namespace eventlist_test
