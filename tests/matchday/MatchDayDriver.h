#pragma once
// Plays a match day through the real screens on any harness: a new career in the shipped world, taps
// on the screens' buttons by their element paths, and waits for screens and the match's phases while
// the round and save workers get on.

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "app/Game.h"
#include "career/CareerSeason.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/LeagueOrCupEndView.h"
#include "core/GameConfig.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptDriver.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/hints/TargetPlayerFlag.h"
#include "matchday/ui/AllMatchResultView.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "matchday/ui/MatchSimulateView.h"
#include "matchday/ui/SimpleLeaderboardView.h"
#include "progression/ui/AssignSkillView.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/LeagueRoundRunner.h"
#include "simulation/MatchSimulator.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/RoundWorker.h"
#include "simulation/SkipNoMeRound.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace matchday {

/** A harness with a new career (club 7 of the shipped world) made the way the wizard makes it. */
struct MatchDay {
    explicit MatchDay(eng::test::Harness& harness, int club = 7) : h(harness) {
        game::registerGame();
        LeagueEncounterUtil::clearCache();
        CookieForLeague::clearCurrentLeagueData();
        QuickSimulateMatchUtil::initRandom();
        MatchSimulateView::_lastTimeScale = MatchSimulateView::FIRST_PACE;
        ok = CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, club, 10000, "Ayo"));
    }
    ~MatchDay() {
        RoundWorker::release();
        stepUntil(idle, 600);
        if (MatchSimulator* s = MatchSimulator::instance.get()) eng::Object::destroy(&s->object());
        h.step();
        CookieForLeague::clearCurrentLeagueData();
        QuickSimulateMatchUtil::randomInited = false;
    }
    LeagueStatusVO& vo() { return *CookieForLeague::currentLeagueData(); }
    static bool idle() {
        return !LeagueRoundRunner::instance && !CupRoundRunner::instance && !SkipNoMeRound::instance &&
               !BackgroundSaver::busy();
    }
    /** One frame, sleeping a little so the workers get on. */
    void step() {
        h.step();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            step();
        }
        return pred();
    }
    /** The middle of a UI element, in screen pixels. */
    static eng::Vec2 centre(eng::Object* o) {
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(o)->worldCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
    /** Taps the element at a path below a root; false when it is not there or not shown. */
    bool tap(eng::Object& root, const std::string& path) {
        eng::Object* o = root.find(path);
        if (!o || !o->activeInHierarchy()) return false;
        h.tap(centre(o));
        return true;
    }
    /** Waits until the hub is up and taking input. */
    bool waitHub() {
        return stepUntil([] {
            LeagueMainView* v = LeagueMainView::instance.get();
            return v && v->started() && !v->isHide && SkipNoMeRound::instance.get() == nullptr;
        });
    }
    /** From the hub to the pre-match pop-up. */
    ConfirmNextMatchView* openPreMatch() {
        if (!waitHub()) return nullptr;
        h.runFor(0.8f);
        if (!tap(LeagueMainView::instance->object(), "Panel/startBtnBig")) return nullptr;
        ConfirmNextMatchView* v = nullptr;
        stepUntil([&] {
            v = eng::Object::findObjectOfType<ConfirmNextMatchView>();
            return v != nullptr;
        });
        h.runFor(1.0f);  // it zooms in
        return v;
    }
    /** What came of one chance in the kick scene. */
    struct Attempt {
        KickType kind = KickType::NORMAL;
        bool won = false;
        bool played = false;  ///< it reached its end in the kick scene
    };
    /** Plays the chance now in the kick scene through the real inputs, aiming to win it or to lose it,
     *  and waits until the career scene is back. Shots go for a corner of the goal (or wide), passes
     *  to the flagged team-mate (or away from him), duels are let go in the zone (or past it). */
    Attempt playChance(bool aimToWin) {
        Attempt a;
        AttemptDriver d(h);
        if (!stepUntil([] { return eng::Engine::get().scenes().activeSceneName() == "KickScene"; }, 1200)) return a;
        h.step(2);
        LevelData* level = AttemptSession::current().league.current.get();
        a.kind = level ? level->kickType : KickType::NORMAL;
        for (int kick = 0; kick < 4; ++kick) {
            GameSession* g = AttemptDriver::session();
            if (!g || g->isEnd) break;
            if (a.kind == KickType::DRIBBLE) {
                if (!d.playDuel(aimToWin ? 0.0f : 0.9f, 8)) break;
                continue;
            }
            if (!d.waitAim(10)) break;
            eng::Vec3 target = GameConfig::doorPos + eng::Vec3(aimToWin ? 2.2f : 9.0f, 1.0f, 0);
            float pull = 6.5f;
            eng::Vec2 contact{0, -0.15f};
            if (a.kind == KickType::PASS) {
                for (const auto& m : AttemptDriver::session()->teamMates)
                    if (m && m->getComponent<TargetPlayerFlag>()) target = m->transform().position();
                const eng::Vec3 b = KickSceneObjects::ball()->transform().position();
                pull = std::min(6.0f, eng::Vec3::distance(target, b) * 0.3f);
                if (!aimToWin) target = b + (b - target);
                contact = {0, 0.2f};
            }
            d.pull(AttemptDriver::aimAt(target), pull);
            if (!d.tap(contact)) break;
            // The kick goes off, then the attempt ends or the ball is the user's again (a pass received).
            h.runUntil(
                [] {
                    GameSession* s = AttemptDriver::session();
                    return !s || s->isEnd || s->shooted;
                },
                3);
            h.runUntil(
                [] {
                    GameSession* s = AttemptDriver::session();
                    return !s || s->isEnd || AttemptDriver::canAim();
                },
                10);
        }
        if (GameSession* g = AttemptDriver::session()) {
            a.played = g->isEnd;
            a.won = g->isWin();
        }
        stepUntil([] { return eng::Engine::get().scenes().activeSceneName() == "LeagueScene"; }, 1200);
        return a;
    }

    /** Waits until the reward screen's OK takes taps (its lines and totals have counted up) and taps it. */
    bool takeRewards(eng::Object& reward) {
        eng::Object* ok = reward.find("Panel/bottom/closeBtn");
        auto* b = ok ? ok->getComponent<eng::ui::Button>() : nullptr;
        if (!b || !stepUntil([b] { return b->interactable; }, 600)) return false;
        h.runFor(0.1f);
        return tap(reward, "Panel/bottom/closeBtn");
    }
    /** After the reward screen's OK: taps through the round's results, the mini standings (or the
     *  competition's end card) and the skill screen, each once it takes input, until the hub is back. */
    bool throughRoundEnd() {
        auto ready = [](eng::Component* c) {
            auto* canvas = c ? c->getComponentInChildren<eng::ui::Canvas>(true) : nullptr;
            return c && c->started() && canvas && canvas->inputEnabled;
        };
        for (int i = 0; i < 6000; ++i) {
            if (LeagueMainView::instance && idle()) return true;
            eng::Component* screen = AllMatchResultView::instance.get();
            const std::string ok = screen ? "bottom/okBtn" : "Panel/okBtn";
            if (!screen) screen = SimpleLeaderboardView::instance.get();
            if (!screen && AssignSkillView::instance) {
                // The skill-point screen closes once its points are spent: spend one on an offered skill.
                screen = AssignSkillView::instance.get();
                if (ready(screen) && !AssignSkillView::instance->locked())
                    for (int s = 1; s <= 5; ++s)
                        if (tap(screen->object(), "Panel/ItemBuffUI/skill" + std::to_string(s) + "/add")) break;
                step();
                continue;
            }
            if (!screen) screen = eng::Object::findObjectOfType<LeagueOrCupEndView>();
            if (screen && ready(screen)) {
                h.runFor(0.5f);
                if (tap(screen->object(), ok)) h.runFor(0.3f);
            }
            step();
        }
        return false;
    }
    /** The running match view. */
    static MatchSimulateView* view() { return eng::Object::findObjectOfType<MatchSimulateView>(); }

    eng::test::Harness& h;
    bool ok = false;
};

}  // namespace matchday
