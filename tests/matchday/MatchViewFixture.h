/*
 * Builds a headless match view and lets a test drive it by messages instead of play. SetUp fills
 * the process-wide tables (teams, career, commentary, kept pace) and loads a bare scene with the
 * persistent services. Next, open creates the view and takes its simulator. A test then builds
 * events, sends them to the simulator's object with say, steps the harness and reads the rows,
 * labels or sounds back. The event, message and row helpers dereference sim or view, so open must
 * come first. TearDown destroys the match before it resets the shared tables.
 */
#pragma once
// The live match view on its own, headless: a small world (two clubs, two national teams), a career
// in memory, a commentary whose every kind has one line naming its kind and its fillings
// ("K<kind>|#0#|#1#|#p#"), and helpers that send the simulator's messages and read the rows.

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"

#include "app/Game.h"
#include "core/LM.h"
#include "core/behaviours/MessageTable.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/CoreScenes.h"
#include "core/ui/SimpleVList.h"
#include "matchday/MatchLangConfProxy.h"
#include "matchday/ui/MatchEventRender.h"
#include "matchday/ui/MatchSimulateView.h"
#include "simulation/MatchEvents.h"
#include "simulation/MatchSession.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>

namespace matchview {

// The attack and middle names are lists split by a bar. For example, team(1, 3) gives nick T1,
// name Team 1 and kit 3; the other values are the same for every team.
inline std::string team(int id, int kit, const std::string& attack = "Ava|Brio") {
    return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>Team ", id,
                    "</name><ability>60</ability><abilityOrder>1</abilityOrder><kit>", kit,
                    "</kit><leagueIndex>1_1</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>6</star>",
                    "<playersAttack>", attack, "</playersAttack><playersMiddle>Cato|Dax</playersMiddle></Team>");
}

/** One line per kind, naming the kind and what it was filled with. */
inline std::string commentary() {
    std::string xml = "<MatchLang>";
    // The index k is both the element looked up and the number in the text, so kind 4 reads K4
    // followed by its fillings. The loop follows KIND_COUNT, and ELEMENTS must have an entry for
    // each kind.
    for (int k = 0; k < MatchLangConfProxy::KIND_COUNT; ++k)
        xml += eng::cat("<", MatchLangConfProxy::ELEMENTS[static_cast<size_t>(k)], "><lang>K", k,
                        "|#0#|#1#|#p#</lang></", MatchLangConfProxy::ELEMENTS[static_cast<size_t>(k)], ">");
    return xml + "</MatchLang>";
}

class MatchView : public ::testing::Test {
protected:
    eng::test::Harness h;
    std::shared_ptr<LeagueStatusVO> career = std::make_shared<LeagueStatusVO>();
    // Neither pointer owns its object. Both are stale once the view is destroyed, until open sets
    // them again.
    MatchSimulateView* view = nullptr;
    MatchSimulator* sim = nullptr;

    void SetUp() override {
        game::registerGame();
        eng::SceneManager::registerScene("MatchViewTestScene", [] { core::addPersistentServices(); });
        h.loadScene("MatchViewTestScene");
        TeamsConfigProxy::loadFromText("<Teams>" + team(1, 3) + team(2, 5) + team(10001, 101) + team(10002, 102) +
                                       "</Teams>");
        career->season = 2;
        career->round = 5;
        career->myTeam = 1;
        career->myPlayerName = "Ayo";
        CookieForLeague::setCurrentLeagueData(career);
        MatchLangConfProxy::instance().setSourceText(commentary());
        // The pace is static and outlives a match, so it is set here and again in TearDown;
        // otherwise a test that leaves 0.1 would change how the next one starts.
        MatchSimulateView::_lastTimeScale = MatchSimulateView::FIRST_PACE;
    }
    void TearDown() override {
        // A test may already have left its match, in which case there is no instance to destroy.
        // The two frames let the destruction run while the career and tables are still in place.
        if (MatchSimulator* s = MatchSimulator::instance.get()) eng::Object::destroy(&s->object());
        h.step(2);
        CookieForLeague::clearCurrentLeagueData();
        TeamsConfigProxy::reset();
        ShoesConfProxy::reset();
        MatchLangConfProxy::instance().setSource();
        MatchSimulateView::_lastTimeScale = MatchSimulateView::FIRST_PACE;
    }
    static EncounterVO league(int home, int away) { return matchevents::leagueFixture(home, away); }
    static EncounterVO eventMatch(int home, int away, int mine, bool haveET) {
        return matchevents::eventFixture(home, away, mine, haveET);
    }
    /** Opens the view on a fixture and holds its clock (the test sends the messages). */
    void open(const EncounterVO& evo) {
        // Gtest's fatal assertions need a void function, so the results go into the fields. The
        // simulator is fetched two frames after the view is created.
        view = MatchSimulateView::create(evo);
        ASSERT_NE(view, nullptr);
        h.step(2);
        sim = view->simulator();
        ASSERT_NE(sim, nullptr);
        sim->paused = true;
    }
    // A test that wants a goal sets isWin on the event before sending it.
    MatchEventPtr event(int minute, bool firstHalf, bool mine, KickType kind) const {
        return matchevents::chance(*sim, minute, firstHalf, mine, kind);
    }
    // A start marker is at minute 1 and an end marker at minute 45, whichever half it is. The two
    // flags swap places in the inner call, and since both are bool the compiler would not notice a
    // mix-up.
    MatchEventPtr marker(bool start, bool firstHalf, bool et = false) const {
        return matchevents::marker(*sim, start ? 1 : 45, firstHalf, start, et);
    }
    // This only delivers the message. A test that needs a score changes sim->result itself
    // beforehand.
    void say(const std::string& message, const MatchEventPtr& e) { MessageTable::send(sim->object(), message, e); }
    /** The rows in the list, oldest first. */
    std::vector<MatchEventRender*> rows() const {
        std::vector<MatchEventRender*> out;
        eng::Object* content = view->object().find("Panel/mask/list/Viewport/Content");
        if (!content) return out;
        // Children without a row component are skipped, so an index into the result counts rows,
        // not children.
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* r = content->child(i)->getComponent<MatchEventRender>()) out.push_back(r);
        return out;
    }
    static eng::ui::Text* text(MatchEventRender* r, const std::string& path) {
        eng::Object* o = r->object().find(path);
        return o ? o->getComponent<eng::ui::Text>() : nullptr;
    }
    /** The row's line (its description, or its goal line). */
    static std::string line(MatchEventRender* r) {
        // An empty description means the row shows its goal line. Both elements must exist in the
        // row, as neither lookup is checked for null.
        const std::string d = text(r, "Panel/descTxt")->text();
        return d.empty() ? text(r, "Panel/goalTxt")->text() : d;
    }
    /** Frames (each giving the workers a moment) until pred holds; false after maxFrames. */
    bool waitFor(const std::function<bool()>& pred, int maxFrames = 3000) {
        // Harness time moves by frames but worker threads need real time, hence the sleep: 3000
        // frames give them at least 0.6 s. The last check after the loop catches work finished
        // during the final frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            h.step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return pred();
    }
    int plays(const std::string& clip) const {
        auto& p = eng::AudioSystem::current()->plays();
        // Matches by substring, so a short name also counts longer clip names that contain it.
        return static_cast<int>(
            std::count_if(p.begin(), p.end(), [&](auto& r) { return r.clip.find(clip) != std::string::npos; }));
    }
};

}  // namespace matchview
