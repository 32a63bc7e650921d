// The device's side of the cloud store: the uploaded and liked lists in the
// stored preferences, the store's settings (environment over preference over
// default, unsafe addresses refused), the table row conversion, and the checked
// download of other players' pictures.
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include "core/career/SeralizeUtil.h"
#include "replay/cloud/AWSManager.h"
#include "replay/cloud/CloudReplayUserData.h"
#include "replay/cloud/CloudSettings.h"
#include "replay/ui/cloud/CloudPicture.h"
#include "tests/engine/NetTestServer.h"
#include "tests/replay/cloud/CloudServers.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

namespace {

// Drives the stored lists, the settings, the row conversion and the picture download through their
// static calls, then compares the results with the raw preference text or a table of cases.
// Preferences and the network policy are reached through a running harness, so the tests that
// touch them build one first. Environment variables belong to the whole process and are changed
// only through ScopedEnv, which puts them back. Downloads come from a loopback server and are
// awaited in real time.
const char* KEY = CloudReplayUserData::CLOUD_REPLAY_USER_DATA;

// Parses the preference text directly, so a check sees what was written and not what the class
// answers. Text that does not parse fails the test but yields an empty record, since an ASSERT
// cannot be used in a function that returns a value.
CloudReplayUserData stored() {
    auto d = SeralizeUtil::DeserializeObject<CloudReplayUserData>(eng::Prefs::getString(KEY), "CloudReplayUserData");
    EXPECT_TRUE(d) << eng::Prefs::getString(KEY);
    return d.value_or(CloudReplayUserData{});
}

// Every byte is 200, alpha included, at four bytes a pixel and w * 4 bytes a row. The writer's
// callback appends, so the result is whole however many pieces it arrives in.
std::string png(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 200);
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, h, 4, px.data(), w * 4);
    return out;
}

}  // namespace

TEST(CloudReplayUserData, ListsLiveInOnePreferenceWrittenOnlyWhenNeeded) {
    eng::test::Harness h;
    EXPECT_FALSE(CloudReplayUserData::isReplayLiked("86400|D"));
    CloudReplayUserData::removeUploadReplay("R_1_5_0_1_2_0.rp0");
    EXPECT_FALSE(eng::Prefs::hasKey(KEY)) << "reading the liked list and removing an upload do not create it";

    // Unlike the two calls above, this query writes, so the check that the key is missing has to
    // come before it.
    EXPECT_FALSE(CloudReplayUserData::isReplayUploaded("R_1_5_0_1_2_0.rp0"));
    ASSERT_TRUE(eng::Prefs::hasKey(KEY)) << "the uploaded list writes the empty record on first use";
    EXPECT_TRUE(stored().uploadedReplays.empty());

    CloudReplayUserData::addUploadReplay("R_1_5_0_1_2_0.rp0");
    CloudReplayUserData::addUploadReplay("R_1_6_0_1_2_0.rp0");
    // A repeat of the first name: three adds must leave two entries, in the order they were first
    // added.
    CloudReplayUserData::addUploadReplay("R_1_5_0_1_2_0.rp0");
    CloudReplayUserData::addLikedReplay("86400|D");
    EXPECT_EQ(stored().uploadedReplays, (std::vector<std::string>{"R_1_5_0_1_2_0.rp0", "R_1_6_0_1_2_0.rp0"}));
    EXPECT_EQ(stored().likedReplays, std::vector<std::string>{"86400|D"});
    EXPECT_TRUE(CloudReplayUserData::isReplayLiked("86400|D"));

    CloudReplayUserData::removeUploadReplay("R_1_5_0_1_2_0.rp0");
    EXPECT_FALSE(CloudReplayUserData::isReplayUploaded("R_1_5_0_1_2_0.rp0"));
    EXPECT_EQ(stored().uploadedReplays, std::vector<std::string>{"R_1_6_0_1_2_0.rp0"});
    ASSERT_TRUE(eng::Prefs::save());
}

// The inner scope ends the first harness before the second starts in the same process, so a list
// kept in static memory would show up here as a like that leaked across.
TEST(CloudReplayUserData, EachDataFolderReadsItsOwnAndDamageStartsEmpty) {
    {
        eng::test::Harness h;
        CloudReplayUserData::addLikedReplay("1|a");
        EXPECT_TRUE(CloudReplayUserData::isReplayLiked("1|a"));
    }
    eng::test::Harness h;
    EXPECT_FALSE(CloudReplayUserData::isReplayLiked("1|a")) << "another data folder knows nothing of it";
    // The text breaks off inside an element. The entry 2|b is readable in it, yet nothing may be
    // salvaged: the query answers false, and the later add leaves 3|c alone.
    eng::Prefs::setString(KEY, "<CloudReplayUserData><likedReplays><string>2|b");
    // Capturing has to start before the query, which is what logs the warning.
    eng::Log::Capture log;
    EXPECT_FALSE(CloudReplayUserData::isReplayLiked("2|b"));
    EXPECT_TRUE(log.hasWarning("cloud replay user data"));
    CloudReplayUserData::addLikedReplay("3|c");
    EXPECT_EQ(stored().likedReplays, std::vector<std::string>{"3|c"}) << "the next change replaces the damaged text";
}

TEST(CloudSettings, EnvironmentOverridesPreferenceOverridesDefault) {
    eng::test::Harness h;
    // Clears whatever the shell has set, or the default could not show. The ScopedEnv objects end
    // in reverse order, so each one restores the value it found.
    cloudtest::ScopedEnv noEnv(CloudSettings::HOTLIST_URL.env, nullptr);
    EXPECT_EQ(CloudSettings::get(CloudSettings::HOTLIST_URL), "https://s3.amazonaws.com");
    EXPECT_EQ(AWSManager::xmlURL(), "https://s3.amazonaws.com/kickdata/good_replays.xml");
    // The trailing slash is kept by get() but must not be doubled when xmlURL() appends the bucket
    // path.
    eng::Prefs::setString(CloudSettings::HOTLIST_URL.pref, "https://mirror.example.org/");
    EXPECT_EQ(AWSManager::xmlURL(), "https://mirror.example.org/kickdata/good_replays.xml");
    cloudtest::ScopedEnv env(CloudSettings::HOTLIST_URL.env, "http://127.0.0.1:4568");
    EXPECT_EQ(AWSManager::xmlURL(), "http://127.0.0.1:4568/kickdata/good_replays.xml");
    cloudtest::ScopedEnv empty(CloudSettings::HOTLIST_URL.env, "");
    EXPECT_EQ(CloudSettings::get(CloudSettings::HOTLIST_URL), "https://mirror.example.org/")
        << "an empty variable is no setting";
}

TEST(CloudSettings, TheStoreIsSetUpOnlyWithAPoolIdAndSafeAddresses) {
    eng::test::Harness h;
    // The environment wins over preferences, so both variables are unset to let the cases below
    // decide.
    cloudtest::ScopedEnv pool(CloudSettings::POOL_ID.env, nullptr);
    cloudtest::ScopedEnv table(CloudSettings::TABLE_URL.env, nullptr);
    // Upper-case hex digits are accepted in the pool's id, but an upper-case region is not. A
    // table address may use plain http only on loopback, and is refused with a path or a user
    // name.
    const struct {
        const char* pool;
        const char* tableUrl;
        bool setUp;
        // Text that has to occur in the reason isSetUp gives.
        const char* why;
    } cases[] = {
        {"", "", false, "no identity pool id"},
        {"us-east-1:not-a-uuid", "", false, "not one"},
        {"us-east-1:0f4c1b2a-1d2e-4f3a-9b8c-7d6e5f4a3b2c", "", true, ""},
        {"eu-west-2:0F4C1B2A-1D2E-4F3A-9B8C-7D6E5F4A3B2C", "http://127.0.0.1:8000", true, ""},
        {"us-east-1:0f4c1b2a-1d2e-4f3a-9b8c-7d6e5f4a3b2c", "http://dynamo.example.org", false, "CloudTableURL"},
        {"us-east-1:0f4c1b2a-1d2e-4f3a-9b8c-7d6e5f4a3b2c", "https://dynamo.example.org/prefix", false, "CloudTableURL"},
        {"us-east-1:0f4c1b2a-1d2e-4f3a-9b8c-7d6e5f4a3b2c", "https://user@dynamo.example.org", false, "CloudTableURL"},
        {"US-EAST-1:0f4c1b2a-1d2e-4f3a-9b8c-7d6e5f4a3b2c", "", false, "not one"},
    };
    for (const auto& c : cases) {
        eng::Prefs::setString(CloudSettings::POOL_ID.pref, c.pool);
        eng::Prefs::setString(CloudSettings::TABLE_URL.pref, c.tableUrl);
        std::string why;
        EXPECT_EQ(CloudSettings::isSetUp(&why), c.setUp) << c.pool << " " << c.tableUrl;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(CloudReplayRows, TableRowsBecomeEntriesAndOddAttributesAreLeftOut) {
    // Each attribute is wrapped in its type: S for a string, N for a number, which is itself sent
    // as text.
    const nlohmann::json row = {{"mainKey", {{"S", "kick"}}}, {"id", {{"S", "86400|D"}}}, {"url", {{"S", "86400|D"}}},
                                {"title", {{"S", "ሴ goal"}}}, {"owner", {{"S", "Ana"}}},  {"ownerIcon", {{"S", ""}}},
                                {"time", {{"N", "86400"}}},   {"like", {{"N", "12"}}}};
    EXPECT_EQ(AWSManager::AttributeValueToReplayItem(row),
              (ReplayItem{"kick", "86400|D", "ሴ goal", "86400|D", "Ana", "", 86400, 12}));
    nlohmann::json odd = row;
    // A count that does not fit becomes 0; it is neither wrapped nor cut to the largest value.
    odd["like"] = {{"N", "99999999999"}};  // past a 32-bit count
    // The type tag decides, not the content: these digits would parse, but under S they are not
    // taken as a time.
    odd["time"] = {{"S", "86400"}};        // the wrong type
    odd["owner"] = {{"N", "5"}};
    ReplayItem item = AWSManager::AttributeValueToReplayItem(odd);
    EXPECT_EQ(item.like, 0);
    EXPECT_EQ(item.time, 0);
    EXPECT_EQ(item.owner, "");
    // Bad attributes fall back one by one; the rest of the row is still used.
    EXPECT_EQ(item.id, "86400|D");
    EXPECT_EQ(AWSManager::getNowSeconds(86400.7), 86400);
    // Rules out rounding, and a detour through float: near 86400 floats are 1/128 apart, so
    // 86400.99999 would become 86401.
    EXPECT_EQ(AWSManager::getNowSeconds(86400.99999), 86400);
}

TEST(CloudPicture, OnlySafeAddressesAreFetched) {
    eng::test::Harness h;  // the tests' loopback-only policy
    const struct {
        const char* url;
        // The answers expected under each policy. They differ only for plain http to this machine.
        bool loopbackPolicy, anyPolicy;
    } cases[] = {
        {"https://pics.example.org/a.png", true, true},
        {"https://pics.example.org:8443/a.png?s=64", true, true},
        {"http://127.0.0.1:9000/a.png", true, false},
        {"http://localhost/a.png", true, false},
        {"http://pics.example.org/a.png", false, false},
        {"https://user:pw@pics.example.org/a.png", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CloudPicture::allowedAddress(c.url), c.loopbackPolicy) << c.url;
    eng::Http::setPolicy(eng::NetPolicy::Any);
    for (const auto& c : cases) EXPECT_EQ(CloudPicture::allowedAddress(c.url), c.anyPolicy) << c.url;
    // The policy is not tied to one request, so it is put back before the load below.
    eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly);
    bool called = false;
    // 0 means no request was started. The frames stepped afterwards give a late callback the
    // chance to show itself.
    EXPECT_EQ(CloudPicture::load("http://pics.example.org/a.png", {}, [&](auto) { called = true; }), 0u);
    h.step(3);
    EXPECT_FALSE(called);
}

TEST(CloudPicture, OnlySmallPngPicturesAreDecoded) {
    eng::test::Harness h;
    const std::string good = png(64, 48);
    std::string truncated = good.substr(0, good.size() / 2);
    // The handler holds the pictures by reference, so they are declared before the server and
    // outlive it.
    nettest::LocalHttpServer server([&](const nettest::Request& r) {
        if (r.path == "/good.png") return nettest::Reply{200, good};
        // One pixel past the 512 that edge.png shows is still accepted; the small height does not
        // make up for it.
        if (r.path == "/wide.png") return nettest::Reply{200, png(513, 4)};
        if (r.path == "/edge.png") return nettest::Reply{200, png(512, 512)};
        // A valid 64 by 48 picture with padding behind it, so only its byte count, MAX_BYTES plus
        // the picture's own size, can get it refused.
        if (r.path == "/heavy.png") return nettest::Reply{200, good + std::string(CloudPicture::MAX_BYTES, '\0')};
        // Starts as a proper PNG with an acceptable size, but its data ends halfway.
        if (r.path == "/half.png") return nettest::Reply{200, truncated};
        if (r.path == "/photo.jpg") return nettest::Reply{200, "\xff\xd8\xff\xe0 not a png at all"};
        return nettest::Reply{404, ""};
    });
    const struct {
        const char* path;
        int width, height;  ///< 0: refused
    } cases[] = {{"/good.png", 64, 48}, {"/edge.png", 512, 512}, {"/wide.png", 0, 0},   {"/heavy.png", 0, 0},
                 {"/half.png", 0, 0},   {"/photo.jpg", 0, 0},    {"/missing.png", 0, 0}};
    for (const auto& c : cases) {
        // Two levels: the optional tells whether the callback has run, and the pointer inside is
        // null when the picture was refused.
        std::optional<std::shared_ptr<eng::Texture>> got;
        // Refused pictures get a request number too, because their address is fine and the refusal
        // comes only with the answer.
        ASSERT_NE(
            CloudPicture::load(server.url(c.path), {}, [&](std::shared_ptr<eng::Texture> t) { got = std::move(t); }),
            0u);
        ASSERT_TRUE(nettest::runUntilReal(h, [&] { return got.has_value(); })) << c.path;
        EXPECT_EQ(*got ? (*got)->width() : 0, c.width) << c.path;
        EXPECT_EQ(*got ? (*got)->height() : 0, c.height) << c.path;
    }
}
