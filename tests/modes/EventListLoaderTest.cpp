// The event list's loader against a local HTTP server: a good list, failures
// and hostile bodies that only warn (the previous list kept where the list's
// checks say), the callback once per try, the newer answer winning, no retry
// by itself, and the authored list behind the development switch.
#include "EventListFixture.h"

namespace eventlist_test {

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
    // The first download is at the server (which holds its answer) before the second starts: else
    // the second could be the first the server sees, and the late old list its own answer.
    ASSERT_TRUE(runUntilReal(h, [this] { return server.requestCount() == 1; }));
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

}  // namespace eventlist_test
