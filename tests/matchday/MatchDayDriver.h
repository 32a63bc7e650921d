#pragma once
// Plays a match day through the real screens on any harness: a new career in the shipped world, taps
// on the screens' buttons by their element paths, and waits for screens and the match's phases while
// the round and save workers get on.

#include "app/Game.h"
#include "career/LeagueMainView.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/SaveLeagueThread.h"
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "matchday/ConfirmNextMatchView.h"
#include "matchday/MatchSimulateView.h"
#include "simulation/HandleEndOfCupRoundThread.h"
#include "simulation/HandleEndOfLeagueRoundThread.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/MatchSimulator.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/RoundWorker.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/WorldSimulator.h"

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
        ok = WorldSimulator::initLeague(0, club, 10000, "Ayo");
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
        return !HandleEndOfLeagueRoundThread::instance && !HandleEndOfCupRoundThread::instance &&
               !SkipNoMeRound::instance && !SaveLeagueThread::busy();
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
    /** The running match view. */
    static MatchSimulateView* view() { return eng::Object::findObjectOfType<MatchSimulateView>(); }

    eng::test::Harness& h;
    bool ok = false;
};

}  // namespace matchday
