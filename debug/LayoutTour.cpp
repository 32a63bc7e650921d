#include "debug/LayoutTour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

#include "career/ui/ContractListView.h"
#include "career/ui/LeagueNewsView.h"
#include "career/ui/MatchStarView.h"
#include "core/GameConfig.h"
#include "debug/AutoPlayRun.h"
#include "debug/LayoutCheck.h"
#include "debug/ScreenDriver.h"
#include "matchday/ui/LeagueAndCupInfoView.h"
#include "modes/ui/EventView.h"
#include "progression/ui/DailyAwardView.h"
#include "progression/ui/SkillFaqView.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using eng::Object;

namespace {

constexpr int SETTLE_FRAMES = static_cast<int>(LayoutTour::SETTLE_SECONDS / AutoPlayRun::FRAME + 0.5f);

/** Buttons that leave the career or start a match: the tour never follows them. */
const std::set<std::string>& neverPressed() {
    static const std::set<std::string> s = {"startBtnBig", "quitBtn", "backBtn", "closeBtn", "cancelBtn"};
    return s;
}

/** The buttons a player could press on a screen and on the top bar, in tree order, each name once. */
std::vector<std::string> buttonsOf(Object* screen) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    std::vector<Object*> roots{screen};
    for (eng::ui::Canvas* c : Object::findObjectsOfType<eng::ui::Canvas>())
        if (c->object().name == "TopMainView" && c->object().activeInHierarchy() && !c->object().parent())
            roots.push_back(&c->object());
    for (Object* r : roots) {
        if (!r) continue;
        for (eng::ui::Button* b : r->getComponentsInChildren<eng::ui::Button>()) {
            const std::string& n = b->object().name;
            if (!b->interactable || !b->object().activeInHierarchy() || !ScreenDriver::onScreen(*b)) continue;
            if (neverPressed().count(n) || !seen.insert(n).second) continue;
            out.push_back(n);
        }
    }
    return out;
}

/** Presses the named button of the screen on top or of the top bar, as a tap would; false when none shows. */
bool pressOnTop(const std::string& name) {
    std::vector<Object*> roots{ScreenDriver::topCanvas()};
    for (eng::ui::Canvas* c : Object::findObjectsOfType<eng::ui::Canvas>())
        if (c->object().name == "TopMainView" && c->object().activeInHierarchy() && !c->object().parent())
            roots.push_back(&c->object());
    for (Object* r : roots)
        if (r)
            if (eng::ui::Button* b = ScreenDriver::findButton(*r, name); b && ScreenDriver::onScreen(*b)) {
                eng::Log::info("layout tour: " + r->name + ": " + name);
                b->press();
                return true;
            }
    return false;
}

class Tour {
public:
    explicit Tour(AutoPlayRun& run) : run_(run) {}

    /** The scene afresh, settled, and its top screen checked. */
    Object* fresh(const std::string& scene) {
        // Views that outlive a scene load (the replays) go too, so each flow starts from the same screen.
        static const std::set<std::string> services = {"ShowFPS", "BlockCanvas", "bgCanvas", "TopMainView"};
        for (eng::ui::Canvas* c : Object::findObjectsOfType<eng::ui::Canvas>())
            if (c->isRoot() && !services.count(c->object().name)) Object::destroy(&c->object());
        eng::Engine::get().scenes().loadScene(scene);
        eng::Time::setTimeScale(1);
        settle(SETTLE_FRAMES * 3);  // the start page's intro runs 2 s
        return checkTop();
    }

    /** Frames until the screen on top has settled: its effects over (its canvas takes input again). */
    void settle(int frames) {
        run_.frames(frames);
        for (int i = 0; i < SETTLE_FRAMES * 3; ++i) {
            Object* top = ScreenDriver::topCanvas();
            if (!top || !LayoutCheck::moving(*top)) break;
            run_.frames(1);
        }
    }

    Object* checkTop() {
        Object* top = ScreenDriver::topCanvas();
        if (top && !run_.checkLayout(*top)) eng::Log::warn("layout tour: " + top->name + " never stood still");
        return top;
    }

    /** From a fresh scene, presses the path of buttons in turn, checking each screen it opens. The
     *  screen reached, or null when a button on the way did not show. */
    Object* follow(const std::string& scene, const std::vector<std::string>& path) {
        Object* top = fresh(scene);
        for (const std::string& b : path) {
            if (!pressOnTop(b)) {
                eng::Log::info("layout tour: no " + b + " on " + (top ? top->name : std::string("no screen")));
                return nullptr;
            }
            settle(SETTLE_FRAMES);
            top = checkTop();
        }
        return top;
    }

    /** Every button of the scene's first screen, and every button of each screen that opens, two levels. */
    void crawl(const std::string& scene) {
        Object* first = fresh(scene);
        const std::vector<std::string> level1 = buttonsOf(first);
        for (const std::string& a : level1) {
            Object* second = follow(scene, {a});
            if (!second || second == first) continue;
            const std::string name = second->name;
            if (!visited_.insert(name).second) continue;  // reached by another button already
            for (const std::string& b : buttonsOf(second)) follow(scene, {a, b});
        }
    }

    /** From a fresh scene, a screen opened as its own flow opens it, then what its buttons open. */
    void open(const std::string& scene, const std::function<void()>& opener) {
        fresh(scene);
        opener();
        settle(SETTLE_FRAMES);
        Object* top = checkTop();
        if (!top) return;
        for (const std::string& b : buttonsOf(top)) {
            fresh(scene);
            opener();
            settle(SETTLE_FRAMES);
            if (!pressOnTop(b)) continue;
            settle(SETTLE_FRAMES);
            checkTop();
        }
    }

    std::set<std::string> visited_;

private:
    AutoPlayRun& run_;
};

}  // namespace

void LayoutTour::run(AutoPlayRun& run) {
    Tour t(run);
    // The hub of a development run, with its debug row (first: some flows below leave the career).
    GameConfig::IS_DEBUG = true;
    if (Object* hub = t.fresh("LeagueScene")) {
        Object* row = hub->find("Panel/debugPanel");
        eng::Log::info("layout tour: the development hub " + hub->name +
                       (row && row->activeInHierarchy() ? " with" : " without") + " its debug row");
    }
    GameConfig::IS_DEBUG = false;
    // The career hub, its top bar and what they open.
    t.crawl("LeagueScene");
    // Screens the hub reaches deeper than two taps (or only at a season's end), opened as their flows do.
    const std::vector<std::function<void()>> deeper = {
        [] { EventView::create(); },        [] { DailyAwardView::create(false); },
        [] { ContractListView::create(); }, [] { LeagueAndCupInfoView::create(); },
        [] { LeagueNewsView::create(); },   [] { SkillFaqView::create(); },
        [] { MatchStarView::create(); },
    };
    for (const auto& opener : deeper) t.open("LeagueScene", opener);
    // The start page and what it opens.
    t.crawl("StartScene");
    t.fresh("LeagueScene");
}
