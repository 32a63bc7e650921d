#pragma once
// A world of a test's own: readers read from the test's texts (empty where it gives none), handed to
// the rules as a World while the readers' process-wide instances stay as they are.

#include "core/data/BoostConfProxy.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"

#include <memory>

/** Owns one reader of each kind; set a member with T::fromText(xml) before taking world(). */
struct TestWorld {
    std::unique_ptr<TeamsConfigProxy> teams = std::make_unique<TeamsConfigProxy>();
    std::unique_ptr<NationConfProxy> nations = std::make_unique<NationConfProxy>();
    std::unique_ptr<LeagueConfProxy> leagues = std::make_unique<LeagueConfProxy>();
    std::unique_ptr<CupConfProxy> cups = std::make_unique<CupConfProxy>();
    std::unique_ptr<ShoesConfProxy> shoes = std::make_unique<ShoesConfProxy>();
    std::unique_ptr<BoostConfProxy> boosts = std::make_unique<BoostConfProxy>();

    /** The readers as a World; it names them, so it lives no longer than this. */
    World world() const { return World{*teams, *nations, *leagues, *cups, *shoes, *boosts}; }
};
