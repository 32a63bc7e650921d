// The event list: how a published list is read (caps, defaults, end dates on
// the network clock, and the checks a list from the network must pass), the
// loader against a local HTTP server (a good list, failures and hostile
// bodies that only warn, the newer answer winning, no retry by itself), and
// the questions the badges ask (is an event open, how many).
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "modes/EventConfProxy.h"
#include "modes/EventLoader.h"
#include "modes/EventUtil.h"
#include "progression/ExpUtil.h"
#include "services/GMTTimer.h"
#include "tests/engine/NetTestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::runUntilReal;

namespace {

/** One event element; fields left empty are left out. Teams 1 and 2 are clubs of the world. */
struct Ev {
    std::string id = "ev", name = "Derby", team1 = "1", team2 = "2", endDate = "2030.6.30", award = "300", cost, haveET,
                exp = "50";
    std::string xml() const {
        std::string s = "<event>";
        auto f = [&](const char* tag, const std::string& v) {
            if (!v.empty()) s += std::string("<") + tag + ">" + v + "</" + tag + ">";
        };
        f("id", id);
        f("name", name);
        f("team1", team1);
        f("team2", team2);
        f("endDate", endDate);
        f("award", award);
        f("cost", cost);
        f("haveET", haveET);
        f("exp", exp);
        return s + "</event>";
    }
};

std::string list(const std::vector<Ev>& events) {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Events>";
    for (const Ev& e : events) s += e.xml();
    return s + "</Events>";
}

std::string goodList();

/** The list, its loader against a local server on 127.0.0.1 (an engine runs for each test). */
struct EventList : ::testing::Test {
    eng::test::Harness h;
    std::mutex mutex;
    std::function<Reply(const nettest::Request&)> route = [](const nettest::Request&) { return Reply{404, "none"}; };
    LocalHttpServer server{[this](const nettest::Request& r) {
        std::function<Reply(const nettest::Request&)> f;
        {
            std::lock_guard<std::mutex> lock(mutex);
            f = route;
        }
        return f(r);
    }};
    int calls = 0;
    std::atomic<int> served{0};

    void SetUp() override {
        EventConfProxy::reset();
        eng::Prefs::setString(EventLoader::URL_PREF, server.url("/kickdata/events.xml"));
    }
    void TearDown() override {
        EventConfProxy::reset();
        CookieForLeague::clearCurrentLeagueData();
        GMTTimer::resetNetworkTime();
        EventLoader::developmentBuild = false;
    }
    EventConfProxy& proxy() { return EventConfProxy::instance(); }
    void serve(std::function<Reply(const nettest::Request&)> f) {
        std::lock_guard<std::mutex> lock(mutex);
        route = std::move(f);
    }
    /** Places a loader (it starts its download on its first frame) with a short time limit. */
    EventLoader* place() {
        auto* l = eng::Object::create("EventLoader")->addComponent<EventLoader>();
        l->timeoutSeconds = 1.0f;
        return l;
    }
    /** One try through retry: waits for its end; true when the callback ran exactly once. */
    bool tryOnce(EventLoader& l) {
        calls = 0;
        l.retry([this] { ++calls; });
        runUntilReal(
            h, [this] { return calls > 0; }, 5);
        h.step(5);
        return calls == 1;
    }
};

} // namespace

TEST_F(EventList, ReadingOneEventAndTheChecksOfAListFromTheNetwork) {
    const std::string longId(80, 'a');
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
        {"a name of only control characters is no name", [](Ev& e) { e.name = "&#9;&#10;"; }, false, nullptr,
         "no <name>"},
        {"a long name of wide characters is cut by characters, not bytes",
         [](Ev& e) {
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
        after.id = "after";
        eng::Log::Capture log;
        ASSERT_TRUE(proxy().initData(list({e, after})));
        ASSERT_EQ(proxy().eventList().size(), c.kept ? 2u : 1u);
        EXPECT_EQ(proxy().eventList().back()->id, "after");
        if (c.kept) {
            ASSERT_TRUE(c.check);
            c.check(*proxy().eventList().front());
            EXPECT_TRUE(log.warnings().empty());
        } else {
            ASSERT_EQ(log.warnings().size(), 1u);
            EXPECT_NE(log.warnings()[0].find("event 1"), std::string::npos) << log.warnings()[0];
            EXPECT_NE(log.warnings()[0].find(c.warning), std::string::npos) << log.warnings()[0];
        }
    }
}

TEST_F(EventList, ARepeatedIdStaysTwiceAndTheLaterOneIsFound) {
    Ev a, b;
    a.name = "First";
    b.name = "Second";
    ASSERT_TRUE(proxy().initData(list({a, b})));
    ASSERT_EQ(proxy().eventList().size(), 2u);
    ASSERT_TRUE(proxy().getEventVO("ev"));
    EXPECT_EQ(proxy().getEventVO("ev")->name, "Second");
    EXPECT_EQ(proxy().getEventVO("none"), nullptr);
}

TEST_F(EventList, WholeListsThatAreNotAListKeepThePreviousOne) {
    Ev kept;
    kept.id = "kept";
    ASSERT_TRUE(proxy().initData(list({kept})));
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
        EXPECT_FALSE(proxy().initData(b));
        EXPECT_TRUE(log.hasWarning("event list:"));
        EXPECT_TRUE(proxy().inited());
        ASSERT_EQ(proxy().eventList().size(), 1u);
        EXPECT_EQ(proxy().eventList()[0]->id, "kept");
    }
    // Before any list, a failed reading leaves it unread.
    EventConfProxy::reset();
    EXPECT_FALSE(proxy().initData("garbage"));
    EXPECT_FALSE(proxy().inited());
    // An empty list is a list: it replaces the previous one.
    ASSERT_TRUE(proxy().initData(list({kept})));
    ASSERT_TRUE(proxy().initData("<Events></Events>"));
    EXPECT_TRUE(proxy().inited());
    EXPECT_TRUE(proxy().eventList().empty());
}

TEST_F(EventList, EventsAfterTheTwoHundredthAreIgnored) {
    std::vector<Ev> many(250);
    for (size_t i = 0; i < many.size(); ++i) many[i].id = "e" + std::to_string(i);
    eng::Log::Capture log;
    ASSERT_TRUE(proxy().initData(list(many)));
    ASSERT_EQ(proxy().eventList().size(), EventConfProxy::MAX_EVENTS);
    EXPECT_EQ(proxy().eventList().back()->id, "e199");
    EXPECT_EQ(proxy().getEventVO("e200"), nullptr);
    EXPECT_TRUE(log.hasWarning("50 events after the 200th ignored"));
}

TEST_F(EventList, TheAuthoredListReadsCleanly) {
    auto text = eng::Resources::loadText(EventLoader::LOCAL_RESOURCE, ".xml");
    ASSERT_TRUE(text);
    eng::Log::Capture log;
    ASSERT_TRUE(proxy().initData(*text));
    EXPECT_TRUE(log.warnings().empty());
    const auto& events = proxy().eventList();
    ASSERT_EQ(events.size(), 3u);
    int withET = 0, free = 0, ended = 0;
    GMTTimer::setNetworkTime(1.75e9);  // 2025
    for (const EventVOPtr& e : events) {
        withET += e->haveET;
        free += e->costGems == 0;
        ended += EventUtil::isOutDate(*e);
        EXPECT_NE(e->team1, e->team2);
    }
    EXPECT_EQ(withET, 1);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(EventList, SuggestedLevelByTheWeakerSide) {
    struct Case {
        float weaker;
        int lv;
    } cases[] = {{99, 35}, {80, 35}, {79.9f, 30}, {70, 30}, {60, 25}, {50, 20}, {40, 15}, {39, 10}, {5, 10}};
    std::string teams = "<Teams>";
    for (size_t i = 0; i < std::size(cases); ++i)
        teams += "<Team><id>" + std::to_string(i + 10) + "</id><nick>T</nick><name>T</name><ability>" +
                 std::to_string(cases[i].weaker) +
                 "</ability><abilityOrder>1</abilityOrder><kit>1</kit><leagueIndex>10000_1</"
                 "leagueIndex><needPlayerLevel>0</needPlayerLevel><star>5</star>"
                 "<playersAttack>a|b</playersAttack><playersMiddle>c|d</playersMiddle></Team>";
    teams +=
        "<Team><id>99</id><nick>S</nick><name>S</name><ability>99</ability><abilityOrder>1</abilityOrder><kit>1</kit>"
        "<leagueIndex>10000_1</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>9</star><playersAttack>a|b</"
        "playersAttack><playersMiddle>c|d</playersMiddle></Team></Teams>";
    TeamsConfigProxy::loadFromText(teams);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EventVO e;
        e.team1 = 99;
        e.team2 = static_cast<int>(i + 10);
        EXPECT_EQ(e.suggestLv(), cases[i].lv) << cases[i].weaker;
        std::swap(e.team1, e.team2);
        EXPECT_EQ(e.suggestLv(), cases[i].lv) << "either side";
    }
    TeamsConfigProxy::reset();
}

TEST_F(EventList, OpenEventsNeedTheClockALevelTenCareerAndAnUnwonLiveEvent) {
    const double now = 1.7e9;
    auto r = std::make_shared<LeagueStatusVO>();
    auto open = [&](const std::string& id, double endSeconds) {
        EventVO e;
        e.id = id;
        e.endSeconds = endSeconds;
        return e;
    };
    auto reset = [&] {
        GMTTimer::setNetworkTime(now);
        r->exp = ExpUtil::getExp(10);
        r->finishedEvents.clear();
        CookieForLeague::setCurrentLeagueData(r);
        proxy().setEvents({open("a", now + 3600), open("b", now + 7200), open("c", now + 86400)});
    };
    reset();
    EXPECT_TRUE(EventUtil::haveEvent());
    EXPECT_EQ(EventUtil::eventNum(), 3);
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
             r->finishedEvents = {{"a", 1, 0, 1}, {"c", 3, 2, 2}};
             proxy().setEvents({open("a", now + 3600), open("b", now - 60), open("c", now + 86400)});
         },
         0},
        {"level 9", [&] { r->exp = ExpUtil::getExp(10) - 1; }, 0},
        {"no network clock", [] { GMTTimer::resetNetworkTime(); }, 0},
        {"no career", [] { CookieForLeague::clearCurrentLeagueData(); }, 0},
        {"no list read", [] { EventConfProxy::reset(); }, 0},
        {"an empty list", [&] { proxy().setEvents({}); }, 0},
    };
    for (const Case& c : cases) {
        reset();
        c.change();
        EXPECT_EQ(EventUtil::eventNum(), c.left) << c.what;
        EXPECT_EQ(EventUtil::haveEvent(), c.left > 0) << c.what;
    }
}

TEST_F(EventList, AnEventIsPlayableUntilTheMidnightAfterItsLastDay) {
    Ev e;
    e.endDate = "2018.3.31";
    ASSERT_TRUE(proxy().initData(list({e})));
    const EventVO& ev = *proxy().eventList()[0];
    GMTTimer::setNetworkTime(1522540800.0 - 5);
    EXPECT_FALSE(EventUtil::isOutDate(ev));
    GMTTimer::setNetworkTime(1522540800.0);
    EXPECT_TRUE(EventUtil::isOutDate(ev));
    // Before any list has been read nothing counts as out of date.
    EventConfProxy::reset();
    EXPECT_FALSE(EventUtil::isOutDate(ev));
}

// ------------------------------------------------------------------ the loader

namespace {

std::string goodList() {
    Ev a, b;
    a.id = "served_a";
    b.id = "served_b";
    return list({a, b});
}

} // namespace

TEST_F(EventList, LoaderFetchesAGoodListWithAFreshQueryAndReadsIt) {
    serve([](const nettest::Request&) { return Reply{200, goodList()}; });
    EventLoader* l = place();
    ASSERT_TRUE(runUntilReal(h, [&] { return proxy().inited(); }));
    ASSERT_EQ(proxy().eventList().size(), 2u);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& path = requests[0].path;
    const std::string prefix = "/kickdata/events.xml?ran=";
    ASSERT_EQ(path.rfind(prefix, 0), 0u) << path;
    const double ran = std::stod(path.substr(prefix.size()));
    EXPECT_GE(ran, 0.0);
    EXPECT_LE(ran, 1.0);
    EXPECT_EQ(l->requestsMade(), 1);
    // The address by default: our bucket on the object store, path-style.
    eng::Prefs::deleteKey(EventLoader::URL_PREF);
    EXPECT_EQ(EventLoader::URL(), "https://s3.amazonaws.com/kickdata/events.xml");
}

TEST_F(EventList, LoaderFailuresAndHostileBodiesOnlyWarn) {
    serve([](const nettest::Request&) { return Reply{200, goodList()}; });
    EventLoader* l = place();
    ASSERT_TRUE(runUntilReal(h, [&] { return proxy().inited(); }));
    std::string tenThousand = "<Events>";
    for (int i = 0; i < 10000; ++i) tenThousand += Ev{"e" + std::to_string(i)}.xml();
    tenThousand += "</Events>";
    std::string deep = "<Events>";
    for (int i = 0; i < 30000; ++i) deep += "<a>";
    for (int i = 0; i < 30000; ++i) deep += "</a>";
    deep += "</Events>";
    const std::string dtd =
        R"(<?xml version="1.0"?><!DOCTYPE Events [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY ext SYSTEM "file:///etc/passwd">]><Events><event><id>dtd</id><name>&c;&ext;</name><team1>1</team1><team2>2</team2><endDate>2030.1.1</endDate><award>9</award></event></Events>)";
    std::string noise;
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919) % 256);
    struct Case {
        const char* what;
        Reply reply;
        const char* warning;
    } cases[] = {
        {"404", Reply{404, "no such object"}, "download failed"},
        {"a server that never answers", Reply{200, "", {}, true}, "download failed"},
        {"a 10 MB body", Reply{200, std::string(10u << 20, 'x')}, "download failed"},
        {"10,000 events (over the size limit)", Reply{200, tenThousand}, "download failed"},
        {"deep nesting", Reply{200, deep}, "other than <event> ignored"},
        {"binary noise", Reply{200, noise}, "event list:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        serve([&c](const nettest::Request&) { return c.reply; });
        eng::Log::Capture log;
        ASSERT_TRUE(tryOnce(*l)) << "the callback runs once per try";
        EXPECT_FALSE(log.warnings().empty());
        if (*c.warning) {
            EXPECT_TRUE(log.hasWarning(c.warning));
        }
        if (std::string(c.what) == "deep nesting") {
            // A well-formed list with no events in it: it is read, and holds nothing.
            EXPECT_TRUE(proxy().eventList().empty());
            serve([](const nettest::Request&) { return Reply{200, goodList()}; });
            ASSERT_TRUE(tryOnce(*l));
        } else {
            EXPECT_EQ(proxy().eventList().size(), 2u) << "the previous list is kept";
        }
    }
    // A document type with entities: nothing is expanded or fetched, the name reads as written.
    serve([&](const nettest::Request&) { return Reply{200, dtd}; });
    ASSERT_TRUE(tryOnce(*l));
    ASSERT_EQ(proxy().eventList().size(), 1u);
    EXPECT_LE(proxy().eventList()[0]->name.size(), EventConfProxy::MAX_TEXT_CHARS);
    EXPECT_EQ(proxy().eventList()[0]->name.find("root:"), std::string::npos);
}

TEST_F(EventList, LoaderLetsOnlyTheNewerAnswerLandAndNeverTriesAgainByItself) {
    serve([this](const nettest::Request&) {
        // The first request answers late with an old list; a later one at once.
        if (served++ == 0) {
            Ev old;
            old.id = "late_old";
            return Reply{200, list({old}), {}, false, 400};
        }
        return Reply{200, goodList()};
    });
    EventLoader* l = place();
    h.step(2);  // its first frame starts the first download
    ASSERT_TRUE(l->loading());
    int calls = 0;
    l->retry([&] { ++calls; });
    ASSERT_TRUE(runUntilReal(h, [&] { return proxy().inited(); }));
    EXPECT_EQ(proxy().eventList().size(), 2u);
    // The late answer of the stopped download never lands.
    runUntilReal(
        h, [] { return false; }, 0.8f);
    EXPECT_EQ(proxy().eventList().size(), 2u);
    EXPECT_EQ(proxy().getEventVO("late_old"), nullptr);
    EXPECT_EQ(calls, 1);
    // A failed download is not tried again by itself.
    serve([](const nettest::Request&) { return Reply{500, "down"}; });
    ASSERT_TRUE(tryOnce(*l));
    const int made = server.requestCount();
    runUntilReal(
        h, [] { return false; }, 1.0f);
    EXPECT_EQ(server.requestCount(), made);
}

TEST_F(EventList, LoaderReadsTheLocalListOnlyWithTheSwitchInADevelopmentBuild) {
    serve([](const nettest::Request&) { return Reply{200, goodList()}; });
    EventLoader* l = place();
    l->loadLocalData = true;
    EventLoader::developmentBuild = false;
    ASSERT_TRUE(runUntilReal(h, [&] { return proxy().inited(); }));
    EXPECT_EQ(server.requestCount(), 1) << "a release build downloads whatever the switch says";
    EventLoader::developmentBuild = true;
    ASSERT_TRUE(tryOnce(*l));
    EXPECT_EQ(server.requestCount(), 1) << "no download";
    EXPECT_TRUE(proxy().getEventVO("ev_derby_2036"));
    // A second loader in the scene gives way to the first.
    eng::Weak<EventLoader> second(eng::Object::create("EventLoader2")->addComponent<EventLoader>());
    h.step(2);
    EXPECT_EQ(EventLoader::instance.get(), l);
    EXPECT_FALSE(second);
}
