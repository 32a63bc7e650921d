// The network clock against real HTTP servers on this machine: the Date
// header's forms, which answer wins, failures and the 5 s time-out, the
// clock running on the real-time clock in whole seconds whatever the device
// clock does, the connection prompt, and a check against Python's own
// http.server that the clock agrees with this machine's UTC.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "ServicesTestKit.h"
#include "app/Game.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/GameHint.h"
#include "core/ui/behaviours/Badges.h"
#include "services/GMTTimer.h"
#include "services/ServiceSettings.h"
#include "services/ui/ConnectInternetView.h"
#include "tests/engine/NetTestServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using eng::Object;
using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::runUntilReal;
using svctest::tapUI;

namespace {

constexpr double PARSED_2018 = 1514800800.0;  // Mon, 01 Jan 2018 10:00:00 UTC
constexpr double JAN6_10H = 1736157600.0;     // Mon, 06 Jan 2025 10:00:00 UTC
/** Game seconds per frame while a slow server is awaited: game time about as fast as real time
 *  (frames take about a millisecond here), so a 0.4 s answer comes well inside the 5 s time-out. */
constexpr float REAL_PACE = 1.0f / 600;
const std::string JAN6_10H_GMT = "Mon, 06 Jan 2025 10:00:00 GMT";

/** A port on this machine where nobody listens (bound, then closed). */
int refusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

/** The replies of the test server by path. */
Reply route(const nettest::Request& r) {
    if (r.path == "/jan6") return Reply{200, "ok", {"Date: " + JAN6_10H_GMT}};
    if (r.path == "/jan6-404") return Reply{404, "missing", {"Date: " + JAN6_10H_GMT}};
    if (r.path == "/jan7-slow") return Reply{200, "ok", {"Date: Tue, 07 Jan 2025 10:00:00 GMT"}, false, 400};
    if (r.path.rfind("/date/", 0) == 0) {  // "/date/<the Date header, blanks as %20>"
        std::string date = r.path.substr(6);
        for (size_t p; (p = date.find("%20")) != std::string::npos;) date.replace(p, 3, " ");
        return Reply{200, "ok", {"Date: " + date}};
    }
    if (r.path == "/malformed") return Reply{200, "ok", {"Date: yesterday at ten"}};
    if (r.path == "/no-date") return Reply{200, "ok", {}};
    if (r.path == "/hang") return Reply{200, "", {}, true};
    if (r.path == "/jan7-held") return Reply{200, "ok", {"Date: Tue, 07 Jan 2025 10:00:00 GMT"}, false, 0, true};
    if (r.path == "/jan6-held") return Reply{200, "ok", {"Date: " + JAN6_10H_GMT}, false, 0, true};
    return Reply{500, "?"};
}

class NetworkClock : public ::testing::Test {
protected:
    void SetUp() override {
        GMTTimer::resetNetworkTime();
        game::registerGame();
    }
    void TearDown() override {
        GMTTimer::resetNetworkTime();
        CookieForLeague::clearCurrentLeagueData();
    }
    /** A clock object asking the given addresses (its own first ask goes to them too). */
    GMTTimer* clock(std::vector<std::string> urls) {
        auto* t = Object::create("GMTTimer")->addComponent<GMTTimer>();
        t->urls = std::move(urls);
        h.step();
        return t;
    }
    eng::test::Harness h;
    LocalHttpServer server{route};
    svctest::ManualClocks clocks;
};

TEST(DateHeader, TheFormsAWebServerSendsAndTheRest) {
    struct Case {
        const char* text;
        double expect;
    } cases[] = {
        {"Mon, 01 Jan 2018 10:00:00 GMT", PARSED_2018},
        {"Mon, 01 Jan 2018 12:00:00 +0200", PARSED_2018},         // an offset, to universal time
        {"Mon, 01 Jan 2018 12:30:00 +02:30", PARSED_2018},        // with a colon
        {"Mon, 01 Jan 2018 07:30:00 -02:30", GMTTimer::NO_TIME},  // no "+0" and no GMT: not a server's form
        {"Mon, 01 Jan 2018 10:00:00 GMT+0000", PARSED_2018},      // "+0": GMT dropped, the offset read
        {"Thu, 29 Feb 2024 23:59:59 GMT", 1709251199.0},
        {"Tue, 01 Jan 2018 10:00:00 GMT", GMTTimer::NO_TIME},  // the day name does not fit the date
        {"Mon, 01 Jan 2018 24:00:00 GMT", GMTTimer::NO_TIME},
        {"Wed, 29 Feb 2017 10:00:00 GMT", GMTTimer::NO_TIME},
        {"Mon, 1 Jan 2018 10:00:00 GMT", GMTTimer::NO_TIME},
        {"Mon, 01 Jan 2018 10:00:00 UTC", GMTTimer::NO_TIME},  // neither GMT nor "+0": no time
        {"2018-01-01T10:00:00Z", GMTTimer::NO_TIME},
        {"null", GMTTimer::NO_TIME},
        {"", GMTTimer::NO_TIME},
    };
    for (const Case& c : cases) EXPECT_EQ(GMTTimer::GMT2Local(c.text), c.expect) << c.text;
    EXPECT_EQ(GMTTimer::formatUtc(PARSED_2018), "2018-01-01 10:00:00");
    EXPECT_FALSE(GMTTimer::plausibleTime(PARSED_2018)) << "read, but not taken by the clock";
}

TEST_F(NetworkClock, AValidAnswerMakesItReadyAndRealTimeRunsItOnInWholeSeconds) {
    eng::Log::Capture log;
    GMTTimer* t = clock({server.url("/jan6")});
    ASSERT_TRUE(runUntilReal(h, [] { return GMTTimer::isReady(); }));
    EXPECT_EQ(GMTTimer::nowServerSeconds(), JAN6_10H);
    EXPECT_TRUE(log.contains("network clock ready: 2025-01-06 10:00:00 UTC from " + server.url("/jan6")));
    clocks.realtime += 10.9;
    EXPECT_EQ(GMTTimer::nowServerSeconds(), JAN6_10H + 10);
    EXPECT_EQ(GMTTimer::serverStartTimeMinutes(), 0);
    // The device clock moved a day either way changes neither the network time nor the daily gates.
    auto r = std::make_shared<LeagueStatusVO>();
    r->season = 2;
    r->lastGotDailyAwardTime = JAN6_10H - 3600;
    CookieForLeague::setCurrentLeagueData(r);
    for (double move : {86400.0, -86400.0}) {
        clocks.utc = JAN6_10H + move;
        EXPECT_EQ(GMTTimer::nowServerSeconds(), JAN6_10H + 10) << move;
        EXPECT_FALSE(ShowWhenHaveActivity::dailyAwardReady()) << move;
        EXPECT_EQ(GMTTimer::nowLocalSeconds(), JAN6_10H + move + clocks.offset) << "the device clock is read as it is";
    }
    clocks.realtime += 86400;
    EXPECT_TRUE(ShowWhenHaveActivity::dailyAwardReady()) << "a day of real time later";
    (void)t;
}

TEST_F(NetworkClock, ADateBefore2020OrAfter2100IsRefused) {
    struct Case {
        const char* date;
        double taken;  ///< NO_TIME: refused
    } cases[] = {
        {"Fri, 31 Dec 9999 23:59:59 GMT", GMTTimer::NO_TIME},
        {"Thu, 01 Jan 1970 00:00:00 GMT", GMTTimer::NO_TIME},
        {"Tue, 31 Dec 2019 23:59:59 GMT", GMTTimer::NO_TIME},
        {"Wed, 01 Jan 2020 00:00:00 GMT", GMTTimer::EARLIEST_TIME},
        {"Fri, 01 Jan 2100 00:00:00 GMT", GMTTimer::LATEST_TIME},
        {"Fri, 01 Jan 2100 00:00:01 GMT", GMTTimer::NO_TIME},
    };
    GMTTimer* t = clock({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        GMTTimer::resetNetworkTime();
        std::string path = "/date/";
        for (const char* p = c.date; *p; ++p) path += *p == ' ' ? std::string("%20") : std::string(1, *p);
        t->urls = {server.url(path)};
        eng::Log::Capture log;
        std::vector<double> got;
        t->getTime([&](double v) { got.push_back(v); });
        ASSERT_TRUE(runUntilReal(h, [&] { return !got.empty(); }));
        EXPECT_EQ(got[0], c.taken);
        EXPECT_EQ(GMTTimer::isReady(), c.taken != GMTTimer::NO_TIME);
        if (c.taken == GMTTimer::NO_TIME) {
            EXPECT_TRUE(log.contains("before 2020-01-01 or after 2100-01-01")) << "the log says why";
        }
        // A time set by hand (tests, the debug panel) follows the same bounds.
        GMTTimer::resetNetworkTime();
        const double parsed = GMTTimer::GMT2Local(c.date);
        EXPECT_EQ(GMTTimer::setNetworkTime(parsed), c.taken != GMTTimer::NO_TIME);
        EXPECT_EQ(GMTTimer::isReady(), c.taken != GMTTimer::NO_TIME);
    }
}

TEST_F(NetworkClock, TheFirstValidAnswerWinsAndA404WithADateCounts) {
    GMTTimer* t = clock({server.url("/jan7-held"), server.url("/jan6-404"), server.url("/malformed")});
    std::vector<double> got;
    t->getTime([&](double v) { got.push_back(v); });
    ASSERT_TRUE(runUntilReal(
        h, [&] { return !got.empty(); }, 10, REAL_PACE));
    EXPECT_EQ(got[0], JAN6_10H);
    // The held server's later answer (a day on) changes nothing and calls nobody.
    server.release();
    ASSERT_TRUE(eng::Http::waitForAnswers(10));
    h.step();
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(GMTTimer::nowServerSeconds(), JAN6_10H);
    EXPECT_FALSE(t->asking());
}

TEST_F(NetworkClock, EveryAddressFailingEndsTheAskWithNoTimeBeforeTheTimeOut) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(refusedPort()) + "/";
    GMTTimer* t = clock({server.url("/malformed"), server.url("/no-date"), refused});
    eng::Log::Capture log;
    std::vector<double> got;
    const double start = eng::Time::timeD();
    t->getTime([&](double v) { got.push_back(v); });
    // However slow the machine, every answer is in before the next frame: no game time passes.
    ASSERT_TRUE(eng::Http::waitForAnswers(10));
    h.step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], GMTTimer::NO_TIME);
    EXPECT_LT(eng::Time::timeD() - start, GMTTimer::TIME_OUT);
    EXPECT_EQ(t->failNum, 3);
    EXPECT_FALSE(GMTTimer::isReady());
    int lines = 0;
    for (const auto& e : log.entries())
        if (e.text.rfind("network clock: no time", 0) == 0) ++lines;
    EXPECT_EQ(lines, 1) << "one line for the ask";
    EXPECT_TRUE(log.contains("unreadable Date \"yesterday at ten\""));
    EXPECT_TRUE(log.contains("no Date header"));
}

TEST_F(NetworkClock, ASilentServerTimesOutAtFiveGameSecondsAndALateAnswerIsDropped) {
    GMTTimer* t = clock({server.url("/hang")});
    std::vector<double> got;
    t->getTime([&](double v) { got.push_back(v); });
    h.runFor(GMTTimer::TIME_OUT - 0.1f);
    EXPECT_TRUE(got.empty());
    h.runFor(0.2f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], GMTTimer::NO_TIME);

    // A valid answer that comes after the time-out (the server holds it until then) leaves the clock
    // not ready.
    got.clear();
    t->urls = {server.url("/jan6-held")};
    t->getTime([&](double v) { got.push_back(v); });
    h.runFor(GMTTimer::TIME_OUT + 0.1f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], GMTTimer::NO_TIME);
    server.release();
    ASSERT_TRUE(eng::Http::waitForAnswers(10));
    h.step();  // the answer is delivered on this frame
    EXPECT_FALSE(GMTTimer::isReady());
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(NetworkClock, ASecondAskReplacesThePendingCallback) {
    GMTTimer* t = clock({server.url("/jan7-slow")});
    std::vector<double> firstGot, secondGot;
    t->getTime([&](double v) { firstGot.push_back(v); });
    t->getTime([&](double v) { secondGot.push_back(v); });
    ASSERT_TRUE(eng::Http::waitForAnswers(10));  // the slow answer, with no game time passing
    h.step();
    EXPECT_TRUE(firstGot.empty());
    EXPECT_EQ(secondGot, std::vector<double>{JAN6_10H + 86400});
}

TEST_F(NetworkClock, TheAddressesComeFromTheEnvironmentThenThePreferenceThenTheDefaults) {
    unsetenv(ServiceSettings::CLOCK_URLS_ENV);
    EXPECT_EQ(ServiceSettings::clockUrls(), ServiceSettings::DEFAULT_CLOCK_URLS);
    eng::Prefs::setString(ServiceSettings::CLOCK_URLS_PREF, "http://a.example  http://b.example\tfile:///etc/passwd");
    eng::Log::Capture log;
    EXPECT_EQ(ServiceSettings::clockUrls(), (std::vector<std::string>{"http://a.example", "http://b.example"}));
    EXPECT_TRUE(log.hasWarning("file:///etc/passwd"));
    setenv(ServiceSettings::CLOCK_URLS_ENV, "http://c.example", 1);
    EXPECT_EQ(ServiceSettings::clockUrls(), (std::vector<std::string>{"http://c.example"}));
    unsetenv(ServiceSettings::CLOCK_URLS_ENV);
}

// ---------------------------------------------------------------- the connection prompt

class ConnectionPrompt : public NetworkClock {
protected:
    std::string message(ConnectInternetView* v) {
        auto* t = v->object().find("Panel/Panel/Text")->getComponent<eng::ui::Text>();
        return t->text();
    }
    eng::ui::Button* retryButton(ConnectInternetView* v) {
        return v->object().find("Panel/btns/Button")->getComponent<eng::ui::Button>();
    }
    void tapRetry(ConnectInternetView* v) { tapUI(h, v->object().find("Panel/btns/Button")); }
};

TEST_F(ConnectionPrompt, RetryAsksAgainAndAFailureGivesTheButtonBackASecondLater) {
    GMTTimer* t = clock({server.url("/malformed")});
    int closed = 0;
    ConnectInternetView* v = ConnectInternetView::create([&] { ++closed; });
    eng::Weak<ConnectInternetView> w(v);
    h.runFor(1.0f);
    const int asked = server.requestCount();
    tapRetry(v);
    EXPECT_FALSE(retryButton(v)->interactable);
    EXPECT_EQ(message(v), LM::getText("connecting"));
    ASSERT_TRUE(runUntilReal(h, [&] { return !t->asking() && server.requestCount() > asked; }));
    h.runFor(0.9f);
    EXPECT_FALSE(retryButton(v)->interactable) << "not before a second";
    h.runFor(0.2f);
    EXPECT_TRUE(retryButton(v)->interactable);
    EXPECT_EQ(message(v), LM::getText("no_internet"));
    // Then the server mends: retry connects, a green toast says so and the prompt goes, once.
    t->urls = {server.url("/jan6")};
    tapRetry(v);
    ASSERT_TRUE(runUntilReal(h, [&] { return !w; }));
    EXPECT_TRUE(GMTTimer::isReady());
    EXPECT_NE(Object::findObjectOfType<GameHint>(), nullptr);
    h.step(2);
    EXPECT_EQ(closed, 1);
}

TEST_F(ConnectionPrompt, RetryWhileReadyClosesAndAnAnswerAfterCloseTouchesNothing) {
    GMTTimer* t = clock({server.url("/jan7-slow")});
    ASSERT_TRUE(eng::Http::waitForAnswers(10));
    h.step();
    ASSERT_TRUE(GMTTimer::isReady());
    int closed = 0;
    ConnectInternetView* v = ConnectInternetView::create([&] { ++closed; });
    eng::Weak<ConnectInternetView> w(v);
    h.runFor(1.0f);
    const int asked = server.requestCount();
    tapRetry(v);
    EXPECT_TRUE(v->hiding);
    EXPECT_EQ(server.requestCount(), asked) << "no ask while the clock is ready";
    h.runFor(1.0f);
    EXPECT_FALSE(w);
    EXPECT_EQ(closed, 1);

    // A prompt closed while its ask runs: the answer comes to a prompt that is gone.
    GMTTimer::resetNetworkTime();
    ConnectInternetView* v2 = ConnectInternetView::create([&] { ++closed; });
    eng::Weak<ConnectInternetView> w2(v2);
    h.runFor(1.0f);
    tapRetry(v2);
    v2->hide();
    const std::string shown = message(v2);
    ASSERT_TRUE(eng::Http::waitForAnswers(10));
    h.step();
    EXPECT_FALSE(t->asking());
    EXPECT_TRUE(GMTTimer::isReady()) << "the answer came, while the prompt was closing";
    if (w2) {
        EXPECT_EQ(message(w2.get()), shown);
    }
    EXPECT_EQ(Object::findObjectOfType<GameHint>(), nullptr) << "no toast from a closed prompt";
    runUntilReal(h, [&] { return !w2; });
    h.step(2);
    EXPECT_EQ(closed, 2);
}

// ---------------------------------------------------------------- against another server

/** Python's http.server on a free port of this machine, started and stopped by the test. */
class PythonServer {
public:
    PythonServer() {
        const std::string dir = (std::filesystem::temp_directory_path() / "touchline-clock-www").string();
        std::filesystem::create_directories(dir);
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_adddup2(&fa, out[1], 2);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        std::vector<std::string> args = {"python3",   "-u",          "-m", "http.server", "0", "--bind",
                                         "127.0.0.1", "--directory", dir};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "python3", &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(out[1]);
        // It prints "Serving HTTP on 127.0.0.1 port NNNNN ..." once it listens.
        std::string text;
        char buf[256];
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pid_ > 0 && port_ == 0 && std::chrono::steady_clock::now() < end) {
            ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
            if (size_t p = text.find(" port "); p != std::string::npos) port_ = std::atoi(text.c_str() + p + 6);
        }
        out_ = out[0];
    }
    ~PythonServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    int out_ = -1;
};

TEST(NetworkClockAgainstPython, AgreesWithThisMachinesUtc) {
    PythonServer py;
    if (py.port() == 0) GTEST_SKIP() << "python3 is not installed here (scripts/deps.sh installs it)";
    eng::test::Harness h;  // the real-time clock stands still: the clock reads the answer's second
    GMTTimer::resetNetworkTime();
    auto utcNow = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    const double asked = utcNow();
    auto* t = Object::create("GMTTimer")->addComponent<GMTTimer>();
    t->urls = {"http://127.0.0.1:" + std::to_string(py.port()) + "/"};
    ASSERT_TRUE(runUntilReal(
        h, [] { return GMTTimer::isReady(); }, 10));
    // The server stamps a whole second between the ask and the answer, however slow the machine is.
    const double answered = utcNow();
    EXPECT_GE(GMTTimer::nowServerSeconds(), std::floor(asked));
    EXPECT_LE(GMTTimer::nowServerSeconds(), answered);
    GMTTimer::resetNetworkTime();
}

}  // namespace
