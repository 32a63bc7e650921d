// The remote settings against a local server: what a file sets, the clamps,
// failures that leave the game at 1 and 1, the retry every 60 s of game
// time, and no fetch after a success.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

#include "core/GlobalSetting.h"
#include "core/data/ConfText.h"
#include "tests/engine/NetTestServer.h"

#include <atomic>
#include <gtest/gtest.h>

using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::runUntilReal;

namespace {

// Runs the remote settings against a local HTTP server whose status and body each test chooses,
// then watches the two static multipliers and the count of requests. Fetches complete in real time
// while retries are due in game time, so the tests wait for answers with runUntilReal and cross
// the retry delay with passGameSeconds. The server's address must be in the preferences before a
// GlobalSetting is placed.
struct RemoteSettings : ::testing::Test {
    eng::test::Harness h;
    std::string body = "<GlobalSetting/>";
    int status = 200;
    // Declared before the server, as are the status and the body: members are destroyed in reverse
    // order, so the server and its handler go first, while what they use still exists.
    std::mutex mutex;
    LocalHttpServer server{[this](const nettest::Request&) {
        std::lock_guard<std::mutex> lock(mutex);
        return Reply{status, body};
    }};

    void SetUp() override {
        // The multipliers are static, so they are put back to 1 on both sides of each test.
        GlobalSetting::keeperReactMultiper = 1;
        GlobalSetting::myAbilityMultiper = 1;
        eng::Prefs::setString(GlobalSetting::URL_PREF, server.url("/GlobalSetting.xml"));
    }
    void TearDown() override {
        GlobalSetting::keeperReactMultiper = 1;
        GlobalSetting::myAbilityMultiper = 1;
        // One test stops game time. Restoring the scale here covers the case where it fails before
        // doing so itself.
        eng::Time::setTimeScale(1);
    }
    void serve(int s, const std::string& b) {
        // Status and body change under one lock, so a reply cannot pair the old status with the
        // new body.
        std::lock_guard<std::mutex> lock(mutex);
        status = s;
        body = b;
    }
    GlobalSetting* place() { return eng::Object::create("GlobalSetting")->addComponent<GlobalSetting>(); }
    /** Game time passes in frames of a quarter second. */
    void passGameSeconds(double seconds) {
        // The target is fixed once and passed by less than one frame of 0.25 s. Game time has to
        // be running, or the loop would never end.
        double end = eng::Time::timeD() + seconds;
        while (eng::Time::timeD() < end) h.step(1, 0.25f);
    }
};

TEST_F(RemoteSettings, AFileSetsTheMultipliersWithinTheirBounds) {
    struct Case {
        std::string file;
        float keeper, ability;
        std::string logged;
    };
    // Both values have a floor of 0.3; the keeper's ceiling is 2 and the ability's is 3, so 5
    // becomes 3 and 2.5 becomes 2. An absent or empty element leaves the 1 in place, but a word
    // such as "fast" ends at the floor of 0.3.
    const Case cases[] = {
        {"<GlobalSetting><keeperReactMultiper>0.8</keeperReactMultiper><myAbilityMultiper>1.5</myAbilityMultiper>"
         "<other>7</other></GlobalSetting>",
         0.8f, 1.5f, "0.8  1.5"},
        {"<GlobalSetting><myAbilityMultiper>5</myAbilityMultiper></GlobalSetting>", 1, 3, "1  3"},
        {"<GlobalSetting><keeperReactMultiper>0.1</keeperReactMultiper></GlobalSetting>", 0.3f, 1, "0.3  1"},
        {"<GlobalSetting><keeperReactMultiper>fast</keeperReactMultiper><myAbilityMultiper></myAbilityMultiper>"
         "</GlobalSetting>",
         0.3f, 1, "0.3  1"},
        {"<GlobalSetting><keeperReactMultiper>2.5</keeperReactMultiper><myAbilityMultiper>0</myAbilityMultiper>"
         "</GlobalSetting>",
         2, 0.3f, "2  0.3"},
        {"<GlobalSetting/>", 1, 1, "1  1"},
    };
    for (const Case& c : cases) {
        // Starting from 1 again shows that an absent element keeps the default, and not a value
        // left by the case before.
        GlobalSetting::keeperReactMultiper = 1;
        GlobalSetting::myAbilityMultiper = 1;
        serve(200, c.file);
        eng::Log::Capture cap;
        GlobalSetting* gs = place();
        ASSERT_TRUE(runUntilReal(h, [&] { return gs->configLoaded; })) << c.file;
        EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, c.keeper) << c.file;
        EXPECT_FLOAT_EQ(GlobalSetting::myAbilityMultiper, c.ability) << c.file;
        EXPECT_TRUE(cap.contains(c.logged)) << c.file;
        // The old object must be gone before the next case places its own, because a second copy
        // removes itself without fetching.
        eng::Object::destroy(&gs->object());
        h.step();
    }
    // Each fetch carries a fresh random number against caches.
    for (const nettest::Request& r : server.requests()) {
        ASSERT_EQ(r.path.rfind("/GlobalSetting.xml?ran=", 0), 0u) << r.path;
        auto ran = conftext::parseDouble(r.path.substr(r.path.find('=') + 1));
        ASSERT_TRUE(ran);
        EXPECT_TRUE(*ran >= 0 && *ran <= 1);
    }
}

TEST_F(RemoteSettings, AFailedFetchIsTriedAgainEverySixtySecondsOfGameTime) {
    serve(404, "gone");
    GlobalSetting* gs = place();
    // The retry time is negative until a fetch has failed, so this waits for the first failure to
    // arrive.
    ASSERT_TRUE(runUntilReal(h, [&] { return gs->retryAt() >= 0; }));
    EXPECT_FALSE(gs->configLoaded);
    EXPECT_EQ(server.requestCount(), 1);
    double due = gs->retryAt();
    // The margin allows for the frames stepped between the failure and this check.
    EXPECT_NEAR(due - eng::Time::timeD(), GlobalSetting::RETRY_SECONDS, 0.5);

    // Stopped game time holds the retry back, however long the app runs.
    eng::Time::setTimeScale(0);
    // 400 frames of 0.25 s would be 100 s, well past the delay, if game time were not stopped.
    h.step(400, 0.25f);
    eng::Time::setTimeScale(1);
    // Stops about half a second short of the due time. Overshooting by part of a frame still stays
    // before it, and the full second that follows is sure to cross it.
    passGameSeconds(due - eng::Time::timeD() - 0.5);
    EXPECT_EQ(gs->requestsMade(), 1);
    passGameSeconds(1.0);
    EXPECT_EQ(gs->requestsMade(), 2);
    // Waits for the second failure to be dealt with as well as sent, so that the new reply below
    // can only reach the third try.
    ASSERT_TRUE(runUntilReal(h, [&] { return server.requestCount() == 2 && gs->retryAt() >= 0; }));
    EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, 1);
    EXPECT_FLOAT_EQ(GlobalSetting::myAbilityMultiper, 1);

    // The third try finds the file; no fetch follows.
    serve(200, "<GlobalSetting><myAbilityMultiper>1.2</myAbilityMultiper></GlobalSetting>");
    passGameSeconds(GlobalSetting::RETRY_SECONDS + 1);
    ASSERT_TRUE(runUntilReal(h, [&] { return gs->configLoaded; }));
    EXPECT_FLOAT_EQ(GlobalSetting::myAbilityMultiper, 1.2f);
    passGameSeconds(3 * GlobalSetting::RETRY_SECONDS);
    // Two failures and one success. The three further delays that have passed would have shown any
    // extra fetch.
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(RemoteSettings, NoAnswerLeavesOneAndOne) {
    // The server picks a port and gives it up at the end of the block, which leaves an address
    // where nobody listens.
    int closedPort;
    {
        LocalHttpServer gone([](const nettest::Request&) { return Reply{}; });
        closedPort = gone.port();
    }
    eng::Prefs::setString(GlobalSetting::URL_PREF,
                          "http://127.0.0.1:" + std::to_string(closedPort) + "/GlobalSetting.xml");
    GlobalSetting* gs = place();
    ASSERT_TRUE(runUntilReal(h, [&] { return gs->retryAt() >= 0; }));
    EXPECT_FALSE(gs->configLoaded);
    EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, 1);
    EXPECT_FLOAT_EQ(GlobalSetting::myAbilityMultiper, 1);
}

TEST_F(RemoteSettings, LaterCopiesGoAwayAndFetchNothing) {
    serve(200, "<GlobalSetting><keeperReactMultiper>1.4</keeperReactMultiper></GlobalSetting>");
    GlobalSetting* gs = place();
    ASSERT_TRUE(runUntilReal(h, [&] { return gs->configLoaded; }));
    GlobalSetting* second = place();
    // The second copy destroys itself during the next frames, so it is watched through a weak
    // reference and not through the plain pointer.
    eng::Weak<GlobalSetting> secondRef(second);
    h.step(2);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GlobalSetting::instance.get(), gs);
    gs->startLoad();  // the file has loaded: nothing more goes out
    passGameSeconds(2 * GlobalSetting::RETRY_SECONDS);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_FLOAT_EQ(GlobalSetting::keeperReactMultiper, 1.4f);
}

TEST(RemoteSettingsAddress, DefaultsToOurBucketAndIsASetting) {
    eng::test::Harness h;
    EXPECT_EQ(GlobalSetting::URL(), "https://kickeventsbucket.s3.amazonaws.com/GlobalSetting.xml");
    eng::Prefs::setString(GlobalSetting::URL_PREF, "http://127.0.0.1:9/settings.xml");
    EXPECT_EQ(GlobalSetting::URL(), "http://127.0.0.1:9/settings.xml");
    // The path has an index of 0 after each element name, meaning the first element of that name,
    // and ends at its text.
    EXPECT_EQ(GlobalSetting::propertyString("myAbilityMultiper"), "GlobalSetting>0>myAbilityMultiper>0>_text");
}

}  // namespace
