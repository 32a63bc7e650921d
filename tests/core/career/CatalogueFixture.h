/*
 * Builds shoe and boost catalogues from XML text made in code and puts an empty career record in
 * place as the current one, so career tests need no shipped data. The text helpers feed the shared
 * catalogue instances, which World::loaded() then reads when equip() puts an item to use. SetUp
 * and TearDown must stay a matched pair, because the catalogues and the current record outlive a
 * single test.
 */
#pragma once
// A small item catalogue and world for career tests, read from hand-made texts.

#include "engine/core/Log.h"

#include "core/career/CookieForLeague.h"
#include "core/data/BoostConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "services/GMTTimer.h"

#include <gtest/gtest.h>
#include <string>

namespace careertest {

/** A pair of shoes: rounds, seconds and the flags set (child element names). */
inline std::string shoes(int id, int rounds, double seconds, std::initializer_list<const char*> flags) {
    std::string s = eng::cat("<item><id>", id, "</id><coin>100</coin><gems>0</gems><rounds>", rounds,
                             "</rounds><totalSeconds>", seconds, "</totalSeconds><enabled>1</enabled>");
    // Each flag becomes an element holding 1: {"power"} adds <power>1</power>. Flags not listed
    // are left out of the text.
    for (const char* f : flags) s += eng::cat("<", f, ">1</", f, ">");
    return s + "</item>";
}

inline std::string boost(int id, int useType, int addSalary, float expBoost) {
    return eng::cat("<item><id>", id, "</id><coin>50</coin><gems>0</gems><rounds>5</rounds><expBoost>", expBoost,
                    "</expBoost><freeEnergyRound>0</freeEnergyRound><addSalary>", addSalary,
                    "</addSalary><addGoalAward>0</addGoalAward><addAssistAward>0</addAssistAward><useType>", useType,
                    "</useType></item>");
}

/** Shoes 1..7 and boosts 100..102; a career record in memory with nothing owned. */
struct CareerItems : ::testing::Test {
    void SetUp() override {
        ShoesConfProxy::loadFromText("<Items>" + shoes(1, 10, 0, {"power"}) + shoes(2, 0, 3600, {"canAim"}) +
                                     shoes(3, 10, 0, {"canAim", "power"}) + shoes(4, 0, 0, {"spin"}) +
                                     shoes(5, 0, 0, {"drop", "volly", "dribble"}) + shoes(6, 0, 0, {"keeperLoseBall"}) +
                                     shoes(7, 0, 0, {}) + "</Items>");
        // Boost 100 gives experience only, 101 salary only, and 102 differs in its use type, 2
        // instead of 1.
        BoostConfProxy::loadFromText("<Items>" + boost(100, 1, 0, 0.2f) + boost(101, 1, 30, 0) +
                                     boost(102, 2, 0, 0.1f) + "</Items>");
        record = std::make_shared<LeagueStatusVO>();
        CookieForLeague::setCurrentLeagueData(record);
    }
    void TearDown() override {
        CookieForLeague::clearCurrentLeagueData();
        ShoesConfProxy::reset();
        BoostConfProxy::reset();
    }
    /** Owns and equips items, in order. */
    void equip(std::initializer_list<int> ids) {
        for (int id : ids) {
            // The item is added to the record before it is put to use, and its id must be one that
            // SetUp loaded.
            record->addItem(id, GMTTimer::nowLocalSeconds());
            record->addUsingItem(World::loaded(), id, GMTTimer::nowLocalSeconds());
        }
    }
    std::shared_ptr<LeagueStatusVO> record;
};

}  // namespace careertest
