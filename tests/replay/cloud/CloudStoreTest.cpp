// The cloud replay store against the real local servers (scripts/cloud-servers):
// uploads, newest pages and their cursor, likes, downloads, the credentials'
// renewal and refusal, the ranked scan and the hot list. Each test starts from
// an empty bucket and table; the suite holds the cloud servers' ctest lock.
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "replay/cloud/AWSManager.h"
#include "replay/cloud/CloudReplayUserData.h"
#include "services/GMTTimer.h"
#include "tests/replay/cloud/CloudServers.h"

#include <gtest/gtest.h>
#include <optional>

using cloudtest::Servers;
using nlohmann::json;

namespace {

// Runs AWSManager against the local servers one call at a time. The manager answers through
// callbacks, so the helpers store the answer in an optional, pump wait() until it is filled and
// return it as a plain value. Tests that need several operations in flight call the manager
// directly and count the answers instead.
class CloudStore : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp here, so h, servers and manager stay null in a skipped
        // test. GoogleTest still runs TearDown afterwards, which is why that may touch only the
        // static clock.
        if (!cloudtest::serversListed()) GTEST_SKIP() << cloudtest::SKIP_MESSAGE;
        h = std::make_unique<eng::test::Harness>();
        servers = std::make_unique<Servers>(*h);
        servers->reset();
        // Both settings are written before the manager is created: a manager created without the
        // pool id reports isSetUp() false. The hot list address is the bucket itself, so a test
        // publishes a hot list by putting good_replays.xml there.
        eng::Prefs::setString(CloudSettings::POOL_ID.pref, cloudtest::randomPoolId());
        eng::Prefs::setString(CloudSettings::HOTLIST_URL.pref, cloudtest::env(CloudSettings::BUCKET_URL.env));
        GMTTimer::setNetworkTime(cloudtest::utcNow());
        manager = eng::Object::create("AWSManager")->addComponent<AWSManager>();
        ASSERT_TRUE(manager->isSetUp());
    }
    void TearDown() override { GMTTimer::resetNetworkTime(); }

    bool wait(const std::function<bool()>& done, float seconds = 10.0f) { return servers->wait(done, seconds); }

    bool upload(const std::string& device, const std::string& title, const std::string& bytes, const std::string& file,
                double time) {
        // Empty means not answered yet. If the wait runs out, the EXPECT records the failure and
        // value_or(false) lets the caller carry on as if the upload had failed.
        std::optional<bool> got;
        manager->PostObject(device, title, "Keeper Kai", "", std::vector<uint8_t>(bytes.begin(), bytes.end()), file,
                            time, [&](bool ok) { got = ok; });
        EXPECT_TRUE(wait([&] { return got.has_value(); }));
        return got.value_or(false);
    }
    // Writes a table entry alone, with the id doubling as the url, and sends no file. Downloading
    // the url of a row saved this way therefore finds nothing.
    bool save(const std::string& id, double time, int like = 0) {
        std::optional<bool> got;
        manager->saveToDB(id, "title " + id, "owner", "", time, id, like, [&](bool ok) { got = ok; });
        EXPECT_TRUE(wait([&] { return got.has_value(); }));
        return got.value_or(false);
    }
    std::optional<std::vector<ReplayItem>> page() {
        // The outer optional says whether the callback came, the inner one whether the load
        // worked. An inner nullopt is a failed load, while an empty vector is a good page without
        // entries; tests rely on that difference.
        std::optional<std::optional<std::vector<ReplayItem>>> got;
        manager->getReplays([&](std::optional<std::vector<ReplayItem>> l) { got = std::move(l); });
        EXPECT_TRUE(wait([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    std::optional<std::vector<ReplayItem>> hotList() {
        std::optional<std::optional<std::vector<ReplayItem>>> got;
        manager->getGoodReplaysFromXML([&](std::optional<std::vector<ReplayItem>> l) { got = std::move(l); });
        EXPECT_TRUE(wait([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    std::optional<std::vector<uint8_t>> download(const std::string& url) {
        std::optional<std::optional<std::vector<uint8_t>>> got;
        manager->downloadReplay(url, [&](std::optional<std::vector<uint8_t>> b) { got = std::move(b); });
        EXPECT_TRUE(wait([&] { return got.has_value(); }));
        return got.value_or(std::nullopt);
    }
    // Keeps the order of the list, so comparing the result with a literal vector checks the
    // ranking as well as the contents.
    static std::vector<std::string> ids(const std::vector<ReplayItem>& list) {
        std::vector<std::string> out;
        for (const ReplayItem& i : list) out.push_back(i.id);
        return out;
    }

    // Declared before servers because Servers is built on *h: members are destroyed in reverse
    // order, so servers goes first and the harness outlives it.
    std::unique_ptr<eng::test::Harness> h;
    std::unique_ptr<Servers> servers;
    // Not owned here; it belongs to the object it was added to. A test that destroys that object
    // must assign a new manager before using the helpers again.
    AWSManager* manager = nullptr;
};

// Gives 3010 bytes: a 10-byte head, then 3000 that run through 97 values from the seed. For 'a'
// they go from 97 to 193, past the ASCII range, so a transfer that treats the file as text would
// show. Two seeds differ at each position after the head.
std::string replayBytes(char seed) {
    std::string s = "\x1f\x8b replay ";
    for (int i = 0; i < 3000; ++i) s += static_cast<char>(seed + i % 97);
    return s;
}

}  // namespace

// 86400.7 is cut to 86400, not rounded to 86401, and that number serves as the time column and as
// the front of the key.
TEST_F(CloudStore, UploadStoresFileAndEntryUnderTheWholeSeconds) {
    const std::string file = replayBytes('a');
    ASSERT_TRUE(upload("D", "a curler from the edge", file, "R_1_100_12_5_7_0.rp0", 86400.7));

    json row = servers->item("86400|D");
    ASSERT_TRUE(row.is_object()) << "the key is the seconds without their fraction, \"|\" and the device";
    // Rows come back in the table's typed JSON, where a number is a string under "N" and text sits
    // under "S". Hence the comparison with "86400" and not with 86400.
    EXPECT_EQ(row["time"]["N"], "86400");
    EXPECT_EQ(row["like"]["N"], "0");
    // The url column holds the object's key in the bucket, the same text download() takes below.
    EXPECT_EQ(row["url"]["S"], "86400|D");
    EXPECT_EQ(row["mainKey"]["S"], "kick");
    EXPECT_EQ(row["title"]["S"], "a curler from the edge");
    EXPECT_EQ(row["owner"]["S"], "Keeper Kai");
    EXPECT_EQ(servers->keys(), std::vector<std::string>{"86400|D"});

    std::optional<std::vector<uint8_t>> back = download("86400|D");
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), file);
    // The uploaded mark goes by the local file name, not by the cloud key.
    EXPECT_TRUE(CloudReplayUserData::isReplayUploaded("R_1_100_12_5_7_0.rp0"));
    EXPECT_FALSE(download("86401|D")) << "a missing file gives nothing";
}

TEST_F(CloudStore, UploadWithServerTimeWaitsForTheNetworkClock) {
    GMTTimer::resetNetworkTime();
    std::optional<bool> got;
    manager->PostObjectWithServerTime("D", "t", "o", "", {1, 2, 3}, "R_a.rp0", [&](bool ok) { got = ok; });
    ASSERT_TRUE(wait([&] { return got.has_value(); }));
    // The call still answers, with false, and both row and file are absent: without a network time
    // there is nothing to build the key from.
    EXPECT_FALSE(*got);
    EXPECT_TRUE(servers->rows().empty());
    EXPECT_TRUE(servers->keys().empty());

    // The 20 seconds tell the two clocks apart: the stamp must lie within 3 seconds of the shifted
    // time, which a stamp from this machine's clock would miss.
    const double now = cloudtest::utcNow() + 20;  // the network clock may differ from this machine's a little
    GMTTimer::setNetworkTime(now);
    // Without the reset the next wait would see the first call's answer and return at once.
    got.reset();
    manager->PostObjectWithServerTime("D", "t", "o", "", {1, 2, 3}, "R_a.rp0", [&](bool ok) { got = ok; });
    ASSERT_TRUE(wait([&] { return got.has_value(); }));
    EXPECT_TRUE(*got);
    std::vector<json> rows = servers->rows();
    ASSERT_EQ(rows.size(), 1u);
    double stamped = std::stod(rows[0]["time"]["N"].get<std::string>());
    EXPECT_NEAR(stamped, now, 3.0);
    // The exact second isn't known beforehand, so the id is checked against the row's own time
    // column.
    EXPECT_EQ(rows[0]["id"]["S"], rows[0]["time"]["N"].get<std::string>() + "|D");
}

// Saves 25 rows a minute apart, so pages of 10, 10 and 5 are due. The position between calls is
// kept in the manager's lastKeyEvaluated, and each page() continues where the one before stopped.
TEST_F(CloudStore, NewestPagesWalkTheTableAndStartAgainAtItsEnd) {
    std::vector<std::string> newestFirst;
    for (int i = 0; i < 25; ++i) {
        std::string id = std::to_string(1500000000 + i * 60) + "|dev";
        ASSERT_TRUE(save(id, 1500000000 + i * 60));
        newestFirst.insert(newestFirst.begin(), id);
    }
    // Counted by i, the three pages hold 24 to 15, 14 to 5 and 4 to 0.
    const std::vector<std::string> expected[] = {
        {newestFirst.begin(), newestFirst.begin() + 10},
        {newestFirst.begin() + 10, newestFirst.begin() + 20},
        {newestFirst.begin() + 20, newestFirst.end()},
    };
    for (const auto& want : expected) {
        auto got = page();
        ASSERT_TRUE(got);
        EXPECT_EQ(ids(*got), want);
    }
    // An empty cursor has two meanings in turn: the last page reached the end, and the next query
    // has no place to continue from, so it begins at the newest row.
    EXPECT_TRUE(manager->lastKeyEvaluated.empty()) << "the table is read to its end";
    auto again = page();
    ASSERT_TRUE(again);
    EXPECT_EQ(ids(*again), expected[0]) << "the next query starts at the newest again";
    EXPECT_EQ(again->front().title, "title " + newestFirst.front());
    EXPECT_EQ(again->front().time, 1500000000 + 24 * 60);
}

// With exactly ten rows the first page is full and the query stops at its limit before it has seen
// the end, so it leaves a cursor. The end shows only in the next query, which must count as a
// success with no entries, not as a failed load.
TEST_F(CloudStore, ExactlyOnePageGivesACursorAndThenAnEmptyPage) {
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(save(std::to_string(1600000000 + i) + "|d", 1600000000 + i));
    auto first = page();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 10u);
    EXPECT_FALSE(manager->lastKeyEvaluated.empty()) << "a full page leaves a cursor";
    auto second = page();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->empty());
    EXPECT_TRUE(manager->lastKeyEvaluated.empty());
}

TEST_F(CloudStore, RowsWithoutAnAddressNeverReachThePage) {
    // The rows are put straight into the table because save() would give each one a url. Rows 2
    // and 7 go without, which leaves 8 of 10. All ten share one time and 3 likes, so the check on
    // the front item holds whichever row comes first.
    for (int i = 0; i < 10; ++i) {
        std::string id = std::to_string(1700000000 + i) + "|d";
        json row = {
            {"mainKey", {{"S", "kick"}}}, {"id", {{"S", id}}}, {"time", {{"N", "1700000000"}}}, {"like", {{"N", "3"}}}};
        if (i != 2 && i != 7) row["url"] = {{"S", id}};
        ASSERT_TRUE(servers->putRow(row));
    }
    auto got = page();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), 8u);
    for (const ReplayItem& item : *got) EXPECT_FALSE(item.url.empty());
    EXPECT_EQ(got->front().like, 3);
}

// Both likes are sent before either is answered. Reading the count, adding one and writing it back
// could end at 1, so the 2 shows that the table itself does the adding.
TEST_F(CloudStore, LikesAtTheSameMomentAllCountAndAMissingEntryStaysMissing) {
    ASSERT_TRUE(save("1800000000|d", 1800000000));
    std::vector<bool> answers;
    manager->like("1800000000|d", [&](bool ok) { answers.push_back(ok); });
    manager->like("1800000000|d", [&](bool ok) { answers.push_back(ok); });
    // The missing id must still be answered, or the wait for three answers would run out. Whether
    // the like created a row is read from the table afterwards.
    manager->like("1800000001|gone", [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(wait([&] { return answers.size() == 3; }));
    EXPECT_EQ(servers->item("1800000000|d")["like"]["N"], "2");
    EXPECT_FALSE(servers->item("1800000001|gone").is_object()) << "a like never makes an entry";
    EXPECT_EQ(servers->rows().size(), 1u);
}

TEST_F(CloudStore, ASecondUploadUnderTheSameKeyKeepsTheFirst) {
    // 1000.2 and 1000.9 both lose their fraction, so both uploads ask for the key "1000|D".
    ASSERT_TRUE(upload("D", "first", replayBytes('a'), "R_first.rp0", 1000.2));
    EXPECT_FALSE(upload("D", "second", replayBytes('b'), "R_second.rp0", 1000.9));
    EXPECT_EQ(servers->item("1000|D")["title"]["S"], "first");
    auto bytes = servers->getObject("1000|D");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), replayBytes('a')) << "nothing was sent for the second";
    EXPECT_FALSE(CloudReplayUserData::isReplayUploaded("R_second.rp0"));

    // Two uploads racing past the look-up: the table takes only one entry.
    std::vector<bool> answers;
    // Both uploads start before either is answered, so each look-up may find the key free. Which
    // of them wins isn't fixed, so the test checks for exactly one success and for an entry, not
    // for a title.
    for (const char* title : {"left", "right"})
        manager->PostObject("E", title, "o", "", {1, 2, 3}, std::string("R_") + title + ".rp0", 2000.0,
                            [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(wait([&] { return answers.size() == 2; }));
    EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 1);
    EXPECT_TRUE(servers->item("2000|E").is_object());
}

TEST_F(CloudStore, AFailedFileUploadWritesNoEntryAndMarksNothing) {
    // Since the table would accept this key pair, a missing row shows that the entry is written
    // only after the file has been stored. The other order would leave an entry pointing at no
    // file.
    servers->setIdentityMode("foreign");  // a key pair the object store refuses; the table takes any
    EXPECT_FALSE(upload("D", "t", replayBytes('a'), "R_refused.rp0", 5000.0));
    EXPECT_TRUE(servers->rows().empty());
    EXPECT_TRUE(servers->keys().empty());
    EXPECT_FALSE(CloudReplayUserData::isReplayUploaded("R_refused.rp0"));
}

TEST_F(CloudStore, CredentialsAreKeptWhileGoodAndFetchedAgainOnceExpired) {
    // Each case makes three signed requests: a save, a page and a download. Good credentials are
    // fetched once and shared by all three; expired ones are fetched anew for each, which makes 3.
    const struct {
        const char* mode;
        int fetches;
    } cases[] = {{"normal", 1}, {"expired", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The servers' counts start again and a new manager replaces the old one, so neither
        // requests nor credentials from the earlier case enter this one's numbers.
        servers->reset();
        servers->setIdentityMode(c.mode);
        eng::Object::destroy(&manager->object());
        h->step(2);
        manager = eng::Object::create("AWSManager")->addComponent<AWSManager>();
        ASSERT_TRUE(save("1900000000|d", 1900000000));
        ASSERT_TRUE(page());
        ASSERT_TRUE(download("1900000000|d") == std::nullopt);  // no file, but a signed request all the same
        EXPECT_EQ(servers->credentialRequests(), c.fetches);
        EXPECT_EQ(servers->identityRequests(), 1) << "the identity is kept for the run";
        EXPECT_EQ(manager->identity().credentialFetches(), c.fetches);
    }
}

TEST_F(CloudStore, RefusedCredentialsFailEveryOperation) {
    // Saved while credentials still work, so the like below has a real row to hit and its count
    // staying 0 means something. The manager is then replaced, because the old one could go on
    // using the credentials it holds.
    ASSERT_TRUE(save("1950000000|d", 1950000000));
    eng::Object::destroy(&manager->object());
    h->step(2);
    servers->setIdentityMode("refused");
    manager = eng::Object::create("AWSManager")->addComponent<AWSManager>();
    eng::Log::Capture log;
    int answered = 0;
    // Optionals, so that comparing with false also fails when no answer arrived.
    std::optional<bool> posted, liked;
    bool pageFailed = false, fileFailed = false, scanFailed = false;
    manager->PostObject("D", "t", "o", "", {1}, "R_x.rp0", 7000.0, [&](bool ok) { posted = ok, ++answered; });
    // The test is for no list at all: an empty list would mean that the load worked.
    manager->getReplays([&](auto l) { pageFailed = !l, ++answered; });
    manager->downloadReplay("1950000000|d", [&](auto b) { fileFailed = !b, ++answered; });
    manager->getGoodReplays(0, 10, [&](auto l) { scanFailed = !l, ++answered; });
    manager->like("1950000000|d", [&](bool ok) { liked = ok, ++answered; });
    ASSERT_TRUE(wait([&] { return answered == 5; }));
    EXPECT_EQ(posted, false);
    EXPECT_EQ(liked, false);
    EXPECT_TRUE(pageFailed && fileFailed && scanFailed);
    EXPECT_EQ(servers->item("1950000000|d")["like"]["N"], "0");
    EXPECT_EQ(servers->rows().size(), 1u);
    EXPECT_TRUE(log.hasWarning("NotAuthorizedException"));
    for (const std::string& w : log.warnings())
        EXPECT_EQ(w.find("S3RVER"), std::string::npos) << "no key in the log: " << w;
}

// Leaving out the shared 4 x day, the scores are 260 for b (300 less 40 for ten days), 210 for a
// and 205 for c. The list is limited to two, so c drops out although it has likes enough. The ids
// carry no time, so the age has to come from the time column.
TEST_F(CloudStore, TheRankedScanFavoursRecentLikes) {
    const double now = cloudtest::utcNow();
    ASSERT_TRUE(save("a|d", now, 10));
    ASSERT_TRUE(save("b|d", now - 10 * 86400, 300));
    ASSERT_TRUE(save("c|d", now, 5));
    ASSERT_TRUE(save("e|d", now, 1));
    std::optional<std::optional<std::vector<ReplayItem>>> got;
    manager->getGoodReplays(2, 2, [&](auto l) { got = std::move(l); });
    ASSERT_TRUE(wait([&] { return got.has_value(); }));
    ASSERT_TRUE(*got);
    // 300 + 4 x (day - 10) beats 10 + 4 x day + 200, which beats 5 + 4 x day + 200; like 1 is below the minimum.
    EXPECT_EQ(ids(**got), (std::vector<std::string>{"b|d", "a|d"}));
}

TEST_F(CloudStore, TheHotListRanksLikesAgainstDays) {
    // An empty like leaves the whole element out, which makes the missing like a different case
    // from one that is no number.
    auto entry = [](const std::string& id, const std::string& like, const std::string& time) {
        return "<replay><mainKey>kick</mainKey><id>" + id + "</id><owner>o</owner><ownerIcon></ownerIcon><title>t " +
               id + "</title><url>" + id + "</url>" + (like.empty() ? "" : "<like>" + like + "</like>") + "<time>" +
               time + "</time></replay>";
    };
    // Two days and half a second, and three days. A day weighs as much as 100 likes: 150 + 200 =
    // 350, 5 + 300 = 305 and 95 + 200 = 295. The half second checks that the time keeps its
    // fraction.
    const std::string day2 = "172800.5", day3 = "259200";
    // The file lists the entries in another order than their ranks, so a list returned unsorted
    // fails.
    ASSERT_TRUE(servers->putObject("good_replays.xml", "<Replays>" + entry("new5", "5", day3) +
                                                           entry("old150", "150", day2) + entry("old95", "95", day2) +
                                                           "</Replays>"));
    auto ranked = hotList();
    ASSERT_TRUE(ranked);
    EXPECT_EQ(ids(*ranked), (std::vector<std::string>{"old150", "new5", "old95"})) << "350, then 305, then 295";
    EXPECT_EQ((*ranked)[0].like, 150);
    EXPECT_EQ((*ranked)[0].time, 172800.5);
    EXPECT_EQ((*ranked)[1].title, "t new5");

    std::string many = "<Replays>";
    // One entry over the limit. The text comes to about 163,000 bytes, below 256 KiB, so it is the
    // count that gets it refused and not the size.
    for (int i = 0; i < 1001; ++i) many += entry("n" + std::to_string(i), "1", day2);
    many += "</Replays>";
    // In entries, nullopt means the whole list is refused and 0 means a valid list with nothing in
    // it. A single bad entry is enough to refuse the list. Where warning is null, the log isn't
    // checked.
    const struct {
        const char* what;
        std::string xml;
        std::optional<size_t> entries;
        const char* warning;
    } cases[] = {
        {"no replay elements", "<Replays></Replays>", 0, nullptr},
        {"a missing like", "<Replays>" + entry("x", "", day2) + "</Replays>", std::nullopt, "like"},
        {"a like that is no number", "<Replays>" + entry("x", "many", day2) + "</Replays>", std::nullopt, "like"},
        {"not XML", "<Replays><replay>", std::nullopt, "not XML"},
        {"more than 1000 entries", many, std::nullopt, "1001 entries"},
        {"larger than 256 KiB", "<Replays>" + std::string(300 * 1024, ' ') + "</Replays>", std::nullopt, "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(servers->putObject("good_replays.xml", c.xml));
        eng::Log::Capture log;
        auto got = hotList();
        EXPECT_EQ(got.has_value(), c.entries.has_value());
        if (got && c.entries) {
            EXPECT_EQ(got->size(), *c.entries);
        }
        if (c.warning) {
            EXPECT_TRUE(log.hasWarning(c.warning));
        }
    }
}

TEST_F(CloudStore, TheBucketListingLogsEveryKey) {
    ASSERT_TRUE(servers->putObject("1|a", "x"));
    ASSERT_TRUE(servers->putObject("2|b", "y"));
    eng::Log::Capture log;
    manager->listObjects();
    // listObjects takes no callback, so the log is the only sign that it has finished. The wait is
    // for the later of the two keys, by which time the earlier one has been logged.
    ASSERT_TRUE(wait([&] { return log.contains("2|b\n"); }));
    EXPECT_TRUE(log.contains("Got Response \nPrinting now \n"));
    EXPECT_TRUE(log.contains("1|a\n"));
}

TEST_F(CloudStore, WithoutAPoolIdNothingIsSent) {
    // The manager from SetUp was created with a pool id, so it is replaced once the setting is
    // gone.
    eng::Object::destroy(&manager->object());
    h->step(2);
    eng::Prefs::deleteKey(CloudSettings::POOL_ID.pref);
    manager = eng::Object::create("AWSManager")->addComponent<AWSManager>();
    EXPECT_FALSE(manager->isSetUp());
    int answered = 0;
    // Starts true and is and-ed with each failure, so one success turns it false for good. The
    // count beside it makes sure all four callbacks came: a manager that isn't set up must still
    // answer its callers.
    bool allFailed = true;
    manager->PostObject("D", "t", "o", "", {1}, "R_y.rp0", 8000.0, [&](bool ok) { allFailed &= !ok, ++answered; });
    manager->getReplays([&](auto l) { allFailed &= !l, ++answered; });
    manager->getGoodReplaysFromXML([&](auto l) { allFailed &= !l, ++answered; });
    manager->downloadReplay("1|a", [&](auto b) { allFailed &= !b, ++answered; });
    ASSERT_TRUE(wait([&] { return answered == 4; }));
    EXPECT_TRUE(allFailed);
    EXPECT_EQ(servers->identityRequests(), 0);
    EXPECT_TRUE(servers->rows().empty());
}
