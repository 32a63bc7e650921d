#pragma once
// A career in slot 0 on the game's own data, in a plain test scene, for the
// shop, skills, daily award, energy and top bar tests: the device clock and
// the network clock set by hand, a store that answers as told, and taps
// through the real pointer input.

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/platform/Clock.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "app/Game.h"
#include "core/LM.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/Alert.h"
#include "core/ui/CoreScenes.h"
#include "core/ui/GameHint.h"
#include "services/GMTTimer.h"
#include "services/ui/PurchaseStore.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace shoptest {

/** A store that keeps its requests and answers only when the test says so. */
struct ScriptedStore : PurchaseStore {
    struct Request {
        uint64_t ticket;
        std::string productID;
    };
    std::vector<Request> requests;
    void request(uint64_t ticket, const std::string& productID) override { requests.push_back({ticket, productID}); }
    /** Answers the last request. */
    void answerLast(Answer a) { PurchaseStore::answer(requests.back().ticket, a); }
};

class Shop : public ::testing::Test {
protected:
    eng::test::Harness h;
    std::shared_ptr<LeagueStatusVO> career = std::make_shared<LeagueStatusVO>();
    double localNow = 1736157600.0;  ///< the device clock, Mon 06 Jan 2025 10:00 UTC

    void SetUp() override {
        eng::Clock::setDeviceClock([this] { return localNow; }, 0);
        game::registerGame();
        eng::SceneManager::registerScene("ShopTestScene", [] { core::addPersistentServices(); });
        h.loadScene("ShopTestScene");
        career->myLeagueIndex = "10000_2";  // a league of difficulty 2
        career->coin = 1000;
        career->gems = 50;
        career->energy = 6;
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
        CookieForLeague::setCurrentLeagueData(career);
        PurchaseStore::install(nullptr);
        h.runFor(1.05f);  // the shop commands wait out the first second's screen slide
    }
    void TearDown() override {
        settle();
        PurchaseStore::install(nullptr);
        GMTTimer::resetNetworkTime();
        CookieForLeague::clearCurrentLeagueData();
        eng::Clock::useSystemClocks();
    }
    /** Waits for the background saves to end. */
    void settle() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (BackgroundSaver::busy() && std::chrono::steady_clock::now() < end) {
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /** The career as saved in slot 0. */
    std::shared_ptr<LeagueStatusVO> saved() {
        settle();
        return CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0));
    }
    /** Taps the middle of an element through the real pointer input; false when it is not shown. */
    bool tap(eng::Object& root, const std::string& path) {
        eng::Object* o = root.find(path);
        if (!o || !o->activeInHierarchy()) return false;
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(o)->worldCorners(c);
        h.tap((c[0] + c[2]) * 0.5f);
        return true;
    }
    static std::string text(eng::Object& root, const std::string& path) {
        eng::Object* o = root.find(path);
        auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static bool shown(eng::Object& root, const std::string& path) {
        eng::Object* o = root.find(path);
        return o && o->activeInHierarchy();
    }
    /** A toast with the text of a key is up. */
    static bool hinted(const std::string& key, const std::vector<std::string>& params = {}) {
        for (GameHint* g : eng::Object::findObjectsOfType<GameHint>())
            if (g->desc == LM::getText(key, params)) return true;
        return false;
    }
    /** A row (or view) made from its template with its data set, run to its first frame. */
    template <class R, class D>
    R* row(const std::string& tmpl, D data) {
        eng::Object* o = eng::Templates::instantiate(tmpl);
        R* r = o ? o->getComponent<R>() : nullptr;
        if (r) r->setData(std::any(data));
        h.step(2);
        return r;
    }
    /** Presses OK on the open alert. */
    void alertOk() {
        Alert* a = Alert::instance.get();
        ASSERT_NE(a, nullptr);
        eng::Object* ok = a->object().find("Panel/btns/okBtn");
        ASSERT_NE(ok, nullptr);
        ok->getComponent<eng::ui::Button>()->press();
        h.step(2);
    }
};

}  // namespace shoptest
