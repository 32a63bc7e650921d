#pragma once
// The scenes the game's screens are tested in. "LeagueScene" runs the career's
// router as it loads (a running match carries on, a training run's return
// opens the training entry screen, rounds without the user's club are played
// on, else the hub opens), and the router reads the career's league world. A
// test whose flow goes through the career scene makes a real career first
// (NewCareer); a test that needs only the services every scene carries (the
// UI camera, the menu background, sound, settings, the loaders, the games
// service) loads the services scene, which has no router.
#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"

#include "career/CareerSeason.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/LeagueSceneInit.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/CoreScenes.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/SkipNoMeRound.h"

#include <memory>
#include <string>

namespace testscenes {

/** The test-only scene with the persistent services and nothing else. */
inline const std::string SERVICES_SCENE = "ServicesScene";

/** Registers the services scene (registering it again is harmless) and loads it. */
inline void loadServicesScene(eng::test::Harness& h) {
    eng::SceneManager::registerScene(SERVICES_SCENE, [] { core::addPersistentServices(); });
    h.loadScene(SERVICES_SCENE);
}

/** A new career in the shipped world, made as the new-career screens make it: saved in a slot of the
 *  harness's data folder (which clears that slot's replays) and in memory while this lives. */
struct NewCareer {
    explicit NewCareer(int slot, int club = 7) {
        LeagueEncounterUtil::clearCache();
        QuickSimulateMatchUtil::initRandom();  // as the start page draws them
        if (CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), slot, club, 10000, "Ayo")))
            record = CookieForLeague::currentLeagueData();
    }
    ~NewCareer() {
        CookieForLeague::clearCurrentLeagueData();
        QuickSimulateMatchUtil::randomInited = false;
    }
    NewCareer(const NewCareer&) = delete;
    NewCareer& operator=(const NewCareer&) = delete;

    /** The career's record; null when it could not be made. */
    std::shared_ptr<LeagueStatusVO> record;
};

/** Loads the career scene and waits, up to seconds of game time, for the hub to be up with no round
 *  being played on; the hub, or null. */
inline LeagueMainView* openHub(eng::test::Harness& h, float seconds = 3) {
    h.loadScene("LeagueScene");
    h.runUntil(
        [] {
            LeagueMainView* v = LeagueMainView::instance.get();
            return v && v->started() && !SkipNoMeRound::instance;
        },
        seconds);
    return LeagueMainView::instance.get();
}

}  // namespace testscenes
