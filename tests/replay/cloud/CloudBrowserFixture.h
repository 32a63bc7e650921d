#pragma once
// The cloud browser and the upload dialog under test, against the local
// cloud servers (scripts/cloud-servers): a career scene with the store set up,
// the network clock set, an empty bucket and table, empty page caches, and
// helpers that read the screens as a player sees them and drive them through
// real taps and typing. Without the servers' addresses every test skips.

#include "engine/platform/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "../ReplayFixture.h"
#include "CloudBrowserKit.h"
#include "CloudServers.h"
#include "core/LM.h"
#include "core/career/ExpUtil.h"
#include "core/ui/Alert.h"
#include "replay/cloud/AWSManager.h"
#include "replay/cloud/ReplayCloudSession.h"
#include "replay/ui/cloud/ReplayCloudRender.h"
#include "replay/ui/cloud/ReplayCloudView.h"
#include "replay/ui/cloud/UploadReplayView.h"
#include "services/GMTTimer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class CloudBrowser : public ReplayFixture {
protected:
    void SetUp() override {
        ReplayFixture::SetUp();
        if (!cloudtest::serversListed()) GTEST_SKIP() << cloudtest::SKIP_MESSAGE;
        clearPages();
        servers = std::make_unique<cloudtest::Servers>(h);
        servers->reset();
        eng::Prefs::setString(CloudSettings::POOL_ID.pref, cloudtest::randomPoolId());
        eng::Prefs::setString(CloudSettings::HOTLIST_URL.pref, cloudtest::env(CloudSettings::BUCKET_URL.env));
        GMTTimer::setNetworkTime(cloudtest::utcNow());
        h.loadScene("LeagueScene");
        ASSERT_TRUE(AWSManager::instance && AWSManager::instance->isSetUp());
    }
    void TearDown() override {
        GMTTimer::resetNetworkTime();
        clearPages();
        ReplayFixture::TearDown();
    }
    static void clearPages() {
        ReplayCloudSession::dic.clear();
        ReplayCloudSession::dicForHot.clear();
    }

    /** Waits, stepping frames, until done() holds; false after seconds of real time. */
    bool wait(const std::function<bool()>& done, float seconds = 10.0f) { return servers->wait(done, seconds); }
    /** Runs frames of dt game seconds for seconds of real time (answers of the servers come in). */
    void runReal(float seconds, float dt = 1.0f / 60.0f) {
        nettest::runUntilReal(
            h, [] { return false; }, seconds, dt);
    }
    void tap(eng::Object* o) { cloudtest::tapOn(h, o); }
    template <class C>
    void tap(const eng::Weak<C>& c) {
        ASSERT_TRUE(c);
        tap(&c->object());
    }

    /** A table row as the game writes them, and a file under its key when bytes are given. */
    void publish(const ReplayItem& item, const std::vector<uint8_t>* bytes = nullptr) {
        nlohmann::json row = {{"mainKey", {{"S", item.mainKey}}},
                              {"id", {{"S", item.id}}},
                              {"url", {{"S", item.url}}},
                              {"owner", {{"S", item.owner}}},
                              {"title", {{"S", item.title}}},
                              {"time", {{"N", std::to_string(static_cast<long long>(item.time))}}},
                              {"like", {{"N", std::to_string(item.like)}}}};
        if (!item.ownerIcon.empty()) row["ownerIcon"] = {{"S", item.ownerIcon}};
        ASSERT_TRUE(servers->putRow(row));
        if (bytes) {
            ASSERT_TRUE(servers->putObject(item.url, std::string(bytes->begin(), bytes->end())));
        }
    }
    /** n entries a minute apart, the newest last; their ids newest first. */
    std::vector<std::string> publishMany(int n, double first = 1700000000) {
        std::vector<std::string> newestFirst;
        for (int i = 0; i < n; ++i) {
            ReplayItem e = cloudtest::entry(first + 60 * i, "dev", "owner " + std::to_string(i), "t", i);
            publish(e);
            newestFirst.insert(newestFirst.begin(), e.id);
        }
        return newestFirst;
    }
    /** The hot list in the bucket: n entries, entry i with like i and the same day. */
    void publishHotList(int n) {
        std::string xml = "<Replays>";
        for (int i = 0; i < n; ++i)
            xml += "<replay><mainKey>kick</mainKey><id>h" + std::to_string(i) + "</id><owner>o</owner><ownerIcon/>" +
                   "<title>t</title><url>h" + std::to_string(i) + "</url><like>" + std::to_string(i) +
                   "</like><time>172800</time></replay>";
        ASSERT_TRUE(servers->putObject("good_replays.xml", xml + "</Replays>"));
    }

    /** Opens the browser and waits for its first page (or its failure). */
    ReplayCloudView* open() {
        ReplayCloudView* v = ReplayCloudView::create();
        h.step(2);
        EXPECT_TRUE(wait([&] { return !v->loadingShown(); }));
        h.runFor(1.0f);  // it takes touches once it has slid in
        return v;
    }
    /** Waits for the page being loaded to show. */
    void settle(ReplayCloudView& v) {
        EXPECT_TRUE(wait([&] { return !v.loadingShown(); }));
        h.step(2);
    }
    /** The rows on screen, top to bottom. */
    static std::vector<ReplayCloudRender*> rows(ReplayCloudView& v) {
        std::vector<ReplayCloudRender*> out;
        for (ReplayCloudRender* r : v.object().getComponentsInChildren<ReplayCloudRender>())
            if (r->alive() && r->object().activeInHierarchy() && r->dataAs<ReplayItem>()) out.push_back(r);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->renderOrder < b->renderOrder; });
        return out;
    }
    static std::vector<std::string> ids(ReplayCloudView& v) {
        std::vector<std::string> out;
        for (ReplayCloudRender* r : rows(v)) out.push_back(r->dataAs<ReplayItem>()->id);
        return out;
    }
    static std::string page(ReplayCloudView& v) { return v.pageTxt->text(); }
    static bool usable(const eng::Weak<eng::ui::Button>& b) { return b && b->interactable; }
    static bool shown(const eng::Weak<eng::ui::Button>& b) { return b && b->object().activeInHierarchy(); }
    /** The texts of the alerts open now. */
    static std::vector<std::string> alerts() {
        std::vector<std::string> out;
        for (Alert* a : eng::Object::findObjectsOfType<Alert>())
            if (a->alive())
                if (eng::Object* t = a->object().find("Panel/Text"))
                    out.push_back(t->getComponent<eng::ui::Text>()->text());
        return out;
    }
    static bool alertSays(const char* key) {
        for (const std::string& t : alerts())
            if (t == LM::getText(key)) return true;
        return false;
    }
    /** Closes every open alert with its OK button. */
    void dismissAlerts() {
        for (Alert* a : eng::Object::findObjectsOfType<Alert>())
            if (a->alive()) a->onOk();
        EXPECT_TRUE(h.runUntil([] { return alerts().empty(); }, 2));
    }

    /** Plays a local replay file at level 5 and opens its upload dialog with the replay screen's button. */
    UploadReplayView* openDialog() {
        auto career = std::make_shared<LeagueStatusVO>();
        career->exp = ExpUtil::getExp(5);
        CookieForLeague::setCurrentLeagueData(career);
        playRecord(synthetic(400), true);
        ReplayUI* u = eng::Object::findObjectOfType<ReplayUI>();
        if (!u) return nullptr;
        screen = u;
        h.runFor(0.3f);
        tap(&u->uploadBtn->object());
        UploadReplayView* up = eng::Object::findObjectOfType<UploadReplayView>();
        h.runFor(1.0f);  // it takes touches once it has zoomed in
        return up;
    }
    /** Types into a field as a player does: a tap, then the text. */
    void type(const eng::Weak<eng::ui::InputField>& f, const std::string& text) {
        tap(f);
        eng::Input::queueText(text);
        h.step();
    }
    /** Empties a field with the back key. */
    void erase(const eng::Weak<eng::ui::InputField>& f) {
        tap(f);
        while (!f->text().empty()) h.key(eng::Key::Backspace);
    }

    std::unique_ptr<cloudtest::Servers> servers;
    /** The replay screen behind the dialog. */
    eng::Weak<ReplayUI> screen;
};
