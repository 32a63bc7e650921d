/*
 * Answers questions about one career record and keeps its items and clock stamps consistent. Owned
 * items live in boughtItems, while _usingItemIDs names those in use by id; usingItems joins the
 * two lists, and the methods that put an item into use or take it out check against that join. The
 * caller passes in the world and the current time, and saving the changed record is left to the
 * caller too.
 */
#include "core/career/LeagueStatusVO.h"

#include "engine/core/Log.h"

#include "core/TimeGate.h"
#include "core/data/ItemConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/World.h"

#include <algorithm>
#include <string>

int LeagueStatusVO::playerGoals() const {
    int n = 0;
    for (const auto& r : records) n += r.playerGoals;
    return n;
}

int LeagueStatusVO::playerAssists() const {
    int n = 0;
    for (const auto& r : records) n += r.assist;
    return n;
}

// Shares the const lookup; dropping const is sound because this overload runs only on a non-const
// record.
TeamStatusVO* LeagueStatusVO::myTeamStatus() {
    return const_cast<TeamStatusVO*>(static_cast<const LeagueStatusVO*>(this)->myTeamStatus());
}

const TeamStatusVO* LeagueStatusVO::myTeamStatus() const {
    const auto* teams = teamsStatus.find(myLeagueIndex);
    if (!teams) return nullptr;
    for (const auto& t : *teams)
        if (t.id == myTeam) return &t;
    return nullptr;
}

// Follows the order of _usingItemIDs and skips an id that has no bought entry. The pointers lead
// into boughtItems, so adding or erasing an entry there can leave them dangling.
std::vector<BoughtItemVO*> LeagueStatusVO::usingItems() {
    std::vector<BoughtItemVO*> out;
    for (int id : _usingItemIDs)
        for (auto& b : boughtItems)
            if (b.itemID == id) {
                out.push_back(&b);
                break;
            }
    return out;
}

bool LeagueStatusVO::isAllSeasonEnd(const World& world) const {
    // With maxRounds() at 38, round 38 is still to be played and round 39 is the first to answer
    // true.
    return round >= world.leagues.maxRounds() + 1;
}

BoughtItemVO* LeagueStatusVO::findBoughtItem(int itemID) {
    for (auto& b : boughtItems)
        if (b.itemID == itemID) return &b;
    return nullptr;
}

std::vector<BoughtItemVO*> LeagueStatusVO::getUsingItems(const World& world, int type) {
    std::vector<BoughtItemVO*> out;
    for (BoughtItemVO* b : usingItems())
        if (ItemVOPtr item = b->item(world.items()); item && item->type() == type) out.push_back(b);
    return out;
}

void LeagueStatusVO::addItem(int itemID, double now) {
    if (BoughtItemVO* b = findBoughtItem(itemID)) {
        // Adding an owned item again restarts its entry instead of making a second one, so lookups
        // by id stay unambiguous.
        b->usedRounds = 0;
        b->totalUsedRounds = 0;
        b->startTime = now;
        return;
    }
    BoughtItemVO b;
    b.itemID = itemID;
    b.startTime = now;
    boughtItems.push_back(b);
}

bool LeagueStatusVO::settleClockStamps(std::optional<double> networkNow, double localNow) {
    bool changed = false;
    auto settle = [&](double& stored, double now, const char* what) {
        if (!TimeGate::settle(stored, now)) return;
        eng::Log::info(std::string("career: ") + what + " lay more than a day ahead of the clock; it restarts now");
        changed = true;
    };
    // Without network time these two stamps stay as they are; the local clock is no substitute for
    // them.
    if (networkNow) {
        settle(lastTrainTime, *networkNow, "the last training run");
        settle(lastGotDailyAwardTime, *networkNow, "the last daily award");
    }
    settle(energyBeginTime, localNow, "the energy recovery");
    settle(noLimitEnergyStartTime, localNow, "the unlimited energy");
    for (BoughtItemVO& b : boughtItems) settle(b.startTime, localNow, "a bought item's start");
    return changed;
}

void LeagueStatusVO::addFreeItem(const World& world, int itemID, int totalRounds) {
    if (BoughtItemVO* b = findBoughtItem(itemID)) {
        // Free rounds are credited by lowering the used count, which may go below zero: 2 used
        // less 5 free gives -3.
        b->usedRounds -= totalRounds;
        return;
    }
    ItemVOPtr item = world.items().getItemVOByID(itemID);
    BoughtItemVO b;
    b.itemID = itemID;
    // Starts the entry partly used so that only the free rounds remain: 10 total and 3 free give 7
    // used.
    b.usedRounds = (item ? item->totalRounds : 0) - totalRounds;
    b.startTime = 0;
    boughtItems.push_back(b);
}

void LeagueStatusVO::addUsingItem(const World& world, int itemID, double now) {
    BoughtItemVO* b = findBoughtItem(itemID);
    if (!b) {
        eng::Log::error(std::to_string(itemID) + " can't be find in boughtItems");
        return;
    }
    if (b->expired(world, now)) {
        eng::Log::error(std::to_string(itemID) + " expired");
        return;
    }
    std::vector<BoughtItemVO*> using_ = usingItems();
    if (std::any_of(using_.begin(), using_.end(), [&](BoughtItemVO* u) { return u->itemID == itemID; })) {
        eng::Log::warn(std::to_string(itemID) + " is in using ");
        return;
    }
    if (ItemVOPtr item = b->item(world.items())) {
        for (BoughtItemVO* u : using_) {
            ItemVOPtr other = u->item(world.items());
            if (other && other->canUseOnlyOne() && other->useType == item->useType) {
                // Changes only _usingItemIDs, so the pointers in using_ stay valid; the loop ends
                // after one item has made room.
                removeUsingItem(u->itemID);
                break;
            }
        }
    }
    _usingItemIDs.push_back(itemID);
    eng::Log::info("add using item " + std::to_string(itemID));
}

void LeagueStatusVO::removeUsingItem(int itemID) {
    std::vector<BoughtItemVO*> using_ = usingItems();
    if (std::none_of(using_.begin(), using_.end(), [&](BoughtItemVO* u) { return u->itemID == itemID; })) {
        eng::Log::warn(std::to_string(itemID) + " can't be removed from usingItems because it's not in usingItems");
        return;
    }
    // The check above proves the id is in the list, so find cannot return end(), which erase must
    // not be given.
    _usingItemIDs.erase(std::find(_usingItemIDs.begin(), _usingItemIDs.end(), itemID));
    eng::Log::info("remove using item " + std::to_string(itemID));
}

void LeagueStatusVO::removeItem(const World& world, int itemID, double now) {
    BoughtItemVO* b = findBoughtItem(itemID);
    const std::string id = std::to_string(itemID);
    if (!b) {
        eng::Log::error(id + " can't be remove because it's not in boughtList");
        return;
    }
    if (!b->expired(world, now)) {
        eng::Log::error(id + " can't be remove because it's not expired");
        return;
    }
    std::vector<BoughtItemVO*> using_ = usingItems();
    // Must come before the bought entry is erased: removeUsingItem finds the id through
    // usingItems, which skips ids without an entry, so in the other order the id would stay behind
    // in _usingItemIDs.
    if (std::any_of(using_.begin(), using_.end(), [&](BoughtItemVO* u) { return u->itemID == itemID; }))
        removeUsingItem(itemID);
    else
        eng::Log::warn(id + "  removing a item that not in usingItems ? " + id);
    boughtItems.erase(std::find_if(boughtItems.begin(), boughtItems.end(),
                                   [&](const BoughtItemVO& e) { return e.itemID == itemID; }));
}
