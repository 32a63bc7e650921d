// The cloud browser against the local cloud servers, through real taps: the
// newest pages following the store's cursor and coming back from the cache,
// the hot list's pages, other players' rows shown plain and cut with their
// pictures checked, a tap playing a replay that can be liked once, refused
// and missing files, and answers that arrive late (after a tab switch, while
// a page loads, after the close). Suite CloudBrowser holds the servers' lock.
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

#include "CloudBrowserFixture.h"
#include "kickscene/AttemptSession.h"
#include "replay/ui/ReplayArt.h"
#include "replay/ui/ReplayView.h"
#include "tests/engine/NetTestServer.h"

using nlohmann::json;

namespace {

std::vector<std::string> slice(const std::vector<std::string>& v, size_t from, size_t to) {
    return {v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(std::min(to, v.size()))};
}

bool inScene(eng::test::Harness& h, const char* name) {
    return h.engine().scenes().activeSceneName() == name;
}

}  // namespace

TEST_F(CloudBrowser, NewestPagesFollowTheCursorAndComeBackFromTheCache) {
    const std::vector<std::string> newest = publishMany(25);
    ReplayCloudView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(v->notSetUpLine->activeSelf());
    EXPECT_EQ(ids(*v), slice(newest, 0, 10));
    EXPECT_EQ(page(*v), "1");
    EXPECT_TRUE(usable(v->nextBtn));
    EXPECT_FALSE(usable(v->prevBtn));
    EXPECT_FALSE(usable(v->newReplayBtn)) << "the chosen tab";
    EXPECT_TRUE(usable(v->hotReplayBtn));

    tap(v->nextBtn);
    settle(*v);
    EXPECT_EQ(ids(*v), slice(newest, 10, 20));
    EXPECT_EQ(page(*v), "2");
    EXPECT_TRUE(usable(v->prevBtn));
    tap(v->nextBtn);
    settle(*v);
    EXPECT_EQ(ids(*v), slice(newest, 20, 25));
    EXPECT_EQ(page(*v), "3");
    EXPECT_FALSE(usable(v->nextBtn)) << "the table is read to its end";

    // The table empties: whatever shows from now on comes from the cache.
    servers->reset();
    tap(v->prevBtn);
    h.step(2);
    EXPECT_FALSE(v->loadingShown());
    EXPECT_EQ(ids(*v), slice(newest, 10, 20));
    EXPECT_EQ(page(*v), "2");

    // Closing goes to the library; its cloud button opens the browser again on the cached first page.
    tap(v->object().find("Panel/closeBtn"));
    EXPECT_TRUE(v->_hiding);
    ASSERT_TRUE(h.runUntil([] { return ReplayView::instance.get() != nullptr; }, 2));
    EXPECT_EQ(ReplayCloudView::instance.get(), nullptr);
    h.runFor(1.0f);
    tap(ReplayView::instance->object().find("Panel/cloudBtn"));
    ASSERT_TRUE(h.runUntil([] { return ReplayCloudView::instance.get() != nullptr; }, 2));
    v = ReplayCloudView::instance.get();
    h.step(3);
    EXPECT_FALSE(v->loadingShown()) << "no ask: the page is cached";
    EXPECT_EQ(ids(*v), slice(newest, 0, 10));
    EXPECT_EQ(page(*v), "1");
    EXPECT_TRUE(alerts().empty());
}

TEST_F(CloudBrowser, ExactlyTenEntriesGiveACursorAndThenAnEmptySecondPage) {
    publishMany(10);
    ReplayCloudView* v = open();
    EXPECT_EQ(rows(*v).size(), 10u);
    EXPECT_TRUE(usable(v->nextBtn)) << "the table answered a full page with a cursor";
    tap(v->nextBtn);
    settle(*v);
    EXPECT_TRUE(rows(*v).empty());
    EXPECT_EQ(page(*v), "2");
    EXPECT_FALSE(usable(v->nextBtn));
    EXPECT_TRUE(usable(v->prevBtn));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(CloudBrowser, TheHotListPagesByTenAndAnEmptyListShowsAnEmptyFirstPage) {
    const struct {
        int entries;
        std::vector<size_t> pages;
    } cases[] = {{25, {10, 10, 5}}, {0, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        clearPages();
        publishHotList(c.entries);
        ReplayCloudView* v = open();
        tap(v->hotReplayBtn);
        settle(*v);
        EXPECT_EQ(v->_tab, 1);
        EXPECT_FALSE(usable(v->hotReplayBtn));
        EXPECT_TRUE(usable(v->newReplayBtn));
        for (size_t i = 0; i < c.pages.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            EXPECT_EQ(rows(*v).size(), c.pages[i]);
            EXPECT_EQ(page(*v), std::to_string(i + 1));
            EXPECT_EQ(usable(v->prevBtn), i > 0);
            const bool last = i + 1 == c.pages.size();
            EXPECT_EQ(usable(v->nextBtn), !last);
            if (!last) {
                tap(v->nextBtn);
                settle(*v);
            }
        }
        if (c.entries == 25) {
            tap(v->prevBtn);
            tap(v->prevBtn);
            h.step(2);
            ASSERT_FALSE(rows(*v).empty());
            EXPECT_EQ(ids(*v).front(), "h24") << "the most liked of one day first";
        }
        EXPECT_TRUE(alerts().empty());
        eng::Object::destroy(&v->object());
        h.step(2);
    }
}

TEST_F(CloudBrowser, RowsShowOtherPlayersTextsPlainAndCutAndOnlyCheckedPictures) {
    nettest::LocalHttpServer pictures([](const nettest::Request& r) {
        if (r.path == "/small.png") return nettest::Reply{200, cloudtest::avatarPng(64, 0xd62828)};
        return nettest::Reply{200, cloudtest::avatarPng(600, 0x1d4ed8)};  // wider than any picture shown
    });
    std::string owner = "<color=#ff0000>Red</color>\tKeeper\n";
    while (owner.size() < 60) owner += "x";
    std::string title;
    for (int i = 0; i < 150; ++i) title += "\xc3\xa9";  // é
    publish(cloudtest::entry(1718000000, "a", owner, title, 7, pictures.url("/small.png")));
    publish(cloudtest::entry(1600000000, "b", "Far Away", "no https", 0, "http://pics.example.org/p.png"));
    publish(cloudtest::entry(0, "c", "Nobody", "no date", 1, pictures.url("/huge.png")));
    ReplayCloudView* v = open();
    std::vector<ReplayCloudRender*> list = rows(*v);
    ASSERT_EQ(list.size(), 3u);

    std::string wantOwner = "<color=#ff0000>Red</color>Keeper";
    while (wantOwner.size() < 32) wantOwner += "x";
    EXPECT_EQ(list[0]->nameTxt->text(), wantOwner) << "no control characters, 32 characters";
    EXPECT_FALSE(list[0]->nameTxt->richText);
    EXPECT_FALSE(list[0]->descTxt->richText);
    EXPECT_EQ(list[0]->descTxt->text(), title.substr(0, 200)) << "100 characters of two bytes each";
    EXPECT_EQ(list[0]->timeTxt->text(), "06/10/2024");
    EXPECT_EQ(list[0]->likeTxt->text(), "7");
    EXPECT_EQ(list[1]->timeTxt->text(), "09/13/2020");
    EXPECT_EQ(list[2]->timeTxt->text(), "") << "time 0 has no date";

    // The pictures come a row after another; an address that is not https (nor this machine's) is
    // never asked, and a picture too large to show leaves the default one.
    ASSERT_TRUE(wait([&] { return pictures.requestCount() == 2; }));
    h.runFor(1.0f);
    EXPECT_EQ(pictures.requests()[0].path, "/small.png");
    eng::ui::Image* first = list[0]->icon.get();
    ASSERT_NE(first->sprite, ReplayArt::ownerPicture());
    EXPECT_EQ(first->sprite->texture->width(), 64);
    EXPECT_NEAR(first->color.a, 1.0f, 1e-3f) << "faded in";
    EXPECT_EQ(list[1]->icon->sprite, ReplayArt::ownerPicture());
    EXPECT_EQ(list[2]->icon->sprite, ReplayArt::ownerPicture());
}

TEST_F(CloudBrowser, ATapPlaysTheReplayWhichCanBeLikedOnce) {
    const std::vector<uint8_t> file = encode(*synthetic(80), "R_1_100_0_1_2_0.rp0");
    const ReplayItem e = cloudtest::entry(1718000000, "abc", "Kai", "curler", 3);
    publish(e, &file);
    ReplayCloudView* v = open();
    ASSERT_EQ(rows(*v).size(), 1u);
    auto playRow = [&] {
        tap(&rows(*v)[0]->object());
        EXPECT_TRUE(wait([&] { return inScene(h, "KickScene") && eng::Object::findObjectOfType<ReplayUI>(); }));
        h.runFor(0.4f);
        return eng::Object::findObjectOfType<ReplayUI>();
    };
    ReplayUI* u = playRow();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(AttemptSession::current().mode, GameMode::REPLAY);
    EXPECT_TRUE(AttemptSession::current().isReplay);
    ASSERT_TRUE(ReplayAllControler::instance);
    EXPECT_EQ(ReplayAllControler::instance->cloudReplayName, e.url);
    ASSERT_TRUE(ReplayManager::data);
    EXPECT_EQ(ReplayManager::data->frames.size(), 80u);
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->enabled()) << "the browser waits hidden";
    EXPECT_TRUE(shown(u->likeBtn) && usable(u->likeBtn));
    EXPECT_FALSE(shown(u->saveBtn));
    EXPECT_FALSE(shown(u->uploadBtn));

    tap(u->likeBtn);
    EXPECT_FALSE(usable(u->likeBtn));
    EXPECT_TRUE(CookieForReplay::isReplayLiked(e.url));
    EXPECT_TRUE(wait([&] { return servers->item(e.id)["like"]["N"] == "4"; }));

    // Back in the career scene the browser shows again, on the same page.
    tap(u->object().find("Panel/closeBtn"));
    ASSERT_TRUE(wait([&] { return inScene(h, "LeagueScene"); }));
    h.runFor(0.6f);
    ASSERT_EQ(ReplayCloudView::instance.get(), v);
    EXPECT_TRUE(v->getComponent<eng::ui::Canvas>()->enabled());
    EXPECT_EQ(ids(*v), std::vector<std::string>{e.id});

    u = playRow();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(shown(u->likeBtn));
    EXPECT_FALSE(usable(u->likeBtn)) << "liked on this device already";
}

TEST_F(CloudBrowser, FilesThatAreNoReplayOrAreMissingAreRefusedWithTheirAlerts) {
    std::vector<uint8_t> cut = encode(*synthetic(80));
    cut.resize(cut.size() / 2);
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'p', 'l', 'a', 'y'};
    const struct {
        const char* what;
        const std::vector<uint8_t>* bytes;
        const char* alert;
    } cases[] = {
        {"a file that is no replay", &garbage, "replayBroken"},
        {"a replay cut short", &cut, "replayBroken"},
        {"no file under the key", nullptr, "downloadReplayFail"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        publish(cloudtest::entry(1718000000 - static_cast<double>(i), "d" + std::to_string(i), "o", "t", 0),
                cases[i].bytes);
    ReplayCloudView* v = open();
    ASSERT_EQ(rows(*v).size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        tap(&rows(*v)[i]->object());
        ASSERT_TRUE(wait([&] { return !v->loadingShown() && !alerts().empty(); }));
        EXPECT_TRUE(alertSays(cases[i].alert));
        h.step(3);
        EXPECT_TRUE(inScene(h, "LeagueScene"));
        EXPECT_EQ(ReplayAllControler::instance.get(), nullptr);
        EXPECT_NE(AttemptSession::current().mode, GameMode::REPLAY);
        dismissAlerts();
    }
}

/** A table and a hot-list host of our own that answer late: 1.5 s for a page of the table (ten
 *  entries, with a cursor when asked), 3 s for the hot list. The store is made anew to use them. */
class LateStore {
public:
    explicit LateStore(eng::test::Harness& h, bool withCursor = false)
        : server_([this](const nettest::Request& r) { return answer(r); }),
          table_(CloudSettings::TABLE_URL.env, server_.url("").c_str()) {
        for (int i = 0; i < 10; ++i) {
            const std::string id = std::to_string(1500000000 - i) + "|late";
            items_.push_back({{"mainKey", {{"S", "kick"}}},
                              {"id", {{"S", id}}},
                              {"url", {{"S", id}}},
                              {"owner", {{"S", "late"}}},
                              {"time", {{"N", "1500000000"}}},
                              {"like", {{"N", "0"}}}});
        }
        if (withCursor) cursor_ = {{"mainKey", {{"S", "kick"}}}, {"id", {{"S", "1499999991|late"}}}};
        eng::Prefs::setString(CloudSettings::HOTLIST_URL.pref, server_.url(""));
        eng::Object::destroy(&AWSManager::instance->object());
        h.step(2);
        eng::Object::create("AWSManager")->addComponent<AWSManager>();
    }
    int requestCount() const { return server_.requestCount(); }

private:
    nettest::Reply answer(const nettest::Request& r) const {
        nettest::Reply reply;
        if (r.method == "GET") {
            reply.delayMs = 3000;
            reply.body =
                "<Replays><replay><mainKey>kick</mainKey><id>x</id><owner>o</owner><ownerIcon/><title>t"
                "</title><url>x</url><like>1</like><time>1</time></replay></Replays>";
            return reply;
        }
        reply.delayMs = 1500;
        json page = {{"Items", items_}, {"Count", 10}, {"ScannedCount", 10}};
        if (!cursor_.is_null()) page["LastEvaluatedKey"] = cursor_;
        reply.body = page.dump();
        reply.headers = {"Content-Type: application/x-amz-json-1.0"};
        return reply;
    }
    json items_ = json::array();
    json cursor_;
    nettest::LocalHttpServer server_;
    cloudtest::ScopedEnv table_;
};

TEST_F(CloudBrowser, LateAnswersAreCachedWhenTheCursorMovedAndShowNothingOnceClosed) {
    LateStore late(h);
    ASSERT_TRUE(AWSManager::instance->isSetUp());
    // The first page is cached already and the cursor stands after it.
    ReplayCloudSession::dic[0] = {cloudtest::entry(1600000002, "c", "o", "t", 0),
                                  cloudtest::entry(1600000001, "c", "o", "t", 0)};
    AWSManager::instance->lastKeyEvaluated = {{"mainKey", {{"S", "kick"}}}, {"id", {{"S", "1600000001|c"}}}};

    ReplayCloudView* v = ReplayCloudView::create();
    h.runFor(1.0f);
    ASSERT_EQ(rows(*v).size(), 2u);
    tap(v->nextBtn);
    EXPECT_TRUE(v->loadingShown());
    // A tap on a row while the page loads does nothing.
    tap(&rows(*v)[0]->object());
    h.step(3);
    EXPECT_EQ(ReplayAllControler::instance.get(), nullptr);
    EXPECT_TRUE(inScene(h, "LeagueScene"));
    EXPECT_TRUE(v->loadingShown());
    // Off to the hot tab and back while the page is on its way: the first page shows from the cache,
    // and the late answer is not shown but kept as page 2, where the store's cursor has moved past it.
    tap(v->hotReplayBtn);
    EXPECT_EQ(v->_tab, 1);
    tap(v->newReplayBtn);
    EXPECT_EQ(v->_tab, 0);
    ASSERT_TRUE(wait([] { return ReplayCloudSession::dic.count(1) > 0; }));
    h.step(2);
    EXPECT_EQ(page(*v), "1");
    EXPECT_EQ(rows(*v).size(), 2u);
    EXPECT_EQ(ReplayCloudSession::dic[1].size(), 10u);
    EXPECT_EQ(ReplayCloudSession::dic[1].front().id, "1500000000|late");
    EXPECT_TRUE(AWSManager::instance->lastKeyEvaluated.empty());
    EXPECT_TRUE(usable(v->nextBtn));

    // The hot tab again, and closed before either hot list arrives: they come while the browser hides
    // (game time held almost still) and bring nothing.
    tap(v->hotReplayBtn);
    tap(v->object().find("Panel/closeBtn"));
    ASSERT_TRUE(v->_hiding);
    runReal(4.5f, 0.0001f);
    EXPECT_EQ(late.requestCount(), 3);
    ASSERT_EQ(ReplayCloudView::instance.get(), v) << "still hiding";
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(ReplayCloudSession::dicForHot.empty());
    EXPECT_FALSE(v->loadingShown());
    ASSERT_TRUE(h.runUntil([] { return ReplayView::instance.get() != nullptr; }, 2));
    EXPECT_EQ(ReplayCloudView::instance.get(), nullptr);

    // Opened again, the kept page follows the first without asking the table.
    v = ReplayCloudView::create();
    h.runFor(1.0f);
    tap(v->nextBtn);
    h.step(2);
    EXPECT_EQ(page(*v), "2");
    EXPECT_EQ(rows(*v).size(), 10u);
    EXPECT_EQ(late.requestCount(), 3);
}

TEST_F(CloudBrowser, APageAskedBeforeTheNewestPagesWereResetIsDropped) {
    LateStore late(h, true);
    GameConfig::IS_DEBUG = true;  // a developer's browser starts afresh each time it closes
    ReplayCloudView* v = ReplayCloudView::create();
    h.runFor(1.0f);  // no answer yet: the table takes 1.5 s of real time
    ASSERT_TRUE(v->loadingShown());
    tap(v->object().find("Panel/closeBtn"));
    ASSERT_TRUE(h.runUntil([] { return ReplayCloudView::instance.get() == nullptr; }, 2));
    runReal(2.0f);
    EXPECT_EQ(late.requestCount(), 1);
    EXPECT_TRUE(ReplayCloudSession::dic.empty()) << "the page belongs to the pages before the reset";
    EXPECT_TRUE(AWSManager::instance->lastKeyEvaluated.empty()) << "the next visit starts at the newest entry";
}
