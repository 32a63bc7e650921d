#pragma once
// The event list tests' fixture: events written as XML, and an engine with a local HTTP server on
// 127.0.0.1 that the loader's address points to, answering as each test says.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"

#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "modes/EventConfProxy.h"
#include "modes/EventLoader.h"
#include "modes/EventUtil.h"
#include "services/GMTTimer.h"
#include "tests/engine/NetTestServer.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>

namespace eventlist_test {

using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::runUntilReal;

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

inline std::string list(const std::vector<Ev>& events) {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Events>";
    for (const Ev& e : events) s += e.xml();
    return s + "</Events>";
}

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
    /** A list read now and served to any later download. */
    void publish(const std::vector<Ev>& events) {
        const std::string body = list(events);
        proxy().initData(World::loaded().teams, body);
        serve([body](const nettest::Request&) { return Reply{200, body}; });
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

/** A list of two good events, "served_a" and "served_b". */
inline std::string goodList() {
    Ev a, b;
    a.id = "served_a";
    b.id = "served_b";
    return list({a, b});
}

}  // namespace eventlist_test
