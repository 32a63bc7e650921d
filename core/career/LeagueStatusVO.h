#pragma once
// The career record: the whole state of one career in one save slot.

#include "core/career/BoughtItemVO.h"
#include "core/career/ContractVO.h"
#include "core/career/CupStatusVO.h"
#include "core/career/CustomTeamVO.h"
#include "core/career/EventMatchResultVO.h"
#include "core/career/HistroyVO.h"
#include "core/career/MailVO.h"
#include "core/career/OrderedMap.h"
#include "core/career/PendingContractVO.h"
#include "core/career/PlayerSkillVO.h"
#include "core/career/RoundRecords.h"
#include "core/career/TeamStatusVO.h"

#include <optional>
#include <string>
#include <vector>

/** The league world: per league index, the records of its teams. Keeps the leagues in insertion order. */
using TeamsStatusMap = OrderedMap<std::string, std::vector<TeamStatusVO>>;

/**
 * One career: the player, his club and contracts, the season and round, the standings of every league
 * and cup, mails, items, coins, gems, energy, experience, skills and the user's match records. The one
 * record in memory is CookieForLeague::currentLeagueData(), which the screens pick up and hand to the
 * rules; the rules change the record they are handed in place and CookieForLeague::saveCurrentLeague()
 * keeps it. The save file holds every field, in this order.
 */
struct World;

class LeagueStatusVO {
public:
    std::string myPlayerName;
    int myPlayerNumber = 9;
    int myTeam = 0;
    int myNationalTeam = 0;  ///< above 9999; 0 while not called up
    std::string myLeagueIndex;
    int joinNationalTeamLv = 0;
    int myNation = 0;
    int difficulty = 1;
    PlayerSkillVO skill;
    int lastAddSKillDex = -1;
    int lastLevelShowed = 1;
    double lastTrainTime = 0;          ///< network-clock seconds of the last training run
    double lastGotDailyAwardTime = 0;  ///< network-clock seconds of the last daily award
    int getDailyAwardNum = 0;
    int exp = 0;
    double energyBeginTime = 0;  ///< local-clock seconds from which the next energy point counts
    std::vector<CupStatusVO> cupStatus;
    TeamsStatusMap teamsStatus;
    int saveSlotID = 0;
    int round = 1;
    int season = 1;
    std::string date;  ///< creation day, month/day/year without leading zeros
    bool retired = false;
    int initAge = 17;
    CustomTeamVO customTeamVO;
    int startYear = 2017;
    int lastWatchADWeek = -12;
    int bestTrainGoals = 0;
    bool finalAwardGot = false;
    bool sharedVideo = false;
    bool energyRecoverFast = false;
    bool moreClothes = false;
    bool gotFreeEnergy = false;
    double noLimitEnergyStartTime = 0;  ///< local-clock seconds the unlimited-energy item was bought
    bool haveNoLimitEnergyItem = false;
    int celeAni = 0;
    std::vector<int> boughtCeleAnis;
    std::vector<EventMatchResultVO> finishedEvents;
    std::vector<RoundRecords> records;
    int energy = 5;
    int gems = 0;
    int gotGems = 0;
    int usedGems = 0;
    int maxReplays = 5;
    std::vector<PendingContractVO> pendingContracts;
    std::vector<MailVO> mails;
    std::optional<ContractVO> myContract;
    std::optional<PendingContractVO> nextContract;
    int totalWeeks = 0;
    std::vector<int> expectTeams;
    int coin = 0;
    std::vector<BoughtItemVO> boughtItems;
    std::vector<int> _usingItemIDs;
    bool finishContract = false;
    /** Identity of this career, made when it is created; its history entries and replays carry it. */
    std::string careerID;
    /** The finished seasons, oldest first, each stamped with careerID. Kept in the slot file with the
     *  rest of the record, so the season a save moves on to and the entry of the one it leaves are
     *  written together or not at all (saves before format 3 kept them in the preferences). */
    std::vector<HistroyVO> history;

    // Derived values, computed on each call.
    int age() const { return initAge + season - 1; }
    int year() const { return startYear + season - 1; }
    /** This season's goals of the user (over records). */
    int playerGoals() const;
    /** This season's assists of the user (over records). */
    int playerAssists() const;
    /** The user's club's record in his league, or null. */
    TeamStatusVO* myTeamStatus();
    const TeamStatusVO* myTeamStatus() const;
    /** Every league round of the season is played: round >= the world's longest league's rounds + 1. */
    bool isAllSeasonEnd(const World& world) const;
    /** The equipped entries of boughtItems in equip order; ids without an owned entry are skipped. */
    std::vector<BoughtItemVO*> usingItems();

    // Item operations. None of them saves; the caller saves through CookieForLeague.
    // world: the catalogues that say what an owned item is (its kind, its limits).
    /** The equipped entries whose item in world is of that type (ItemVO::SHOES, ItemVO::BOOST). */
    std::vector<BoughtItemVO*> getUsingItems(const World& world, int type);
    // now: the device clock's local seconds (GMTTimer::nowLocalSeconds), which times the items.
    /** Records a purchase: a new entry bought now, or an owned one renewed. */
    void addItem(int itemID, double now);
    /** Settles the stored starts of the time gates (TimeGate): the training run's and the daily award's
     *  against networkNow while the network clock is ready (none: left as they are), energy recovery's,
     *  the unlimited-energy item's and the bought items' against localNow. A start more than a day
     *  ahead becomes now. True when any changed (the record wants a save). */
    bool settleClockStamps(std::optional<double> networkNow, double localNow);
    /** Grants totalRounds rounds of an item (daily award, mail gift, pack). */
    void addFreeItem(const World& world, int itemID, int totalRounds);
    /** Equips an owned item that has not expired, first unequipping an exclusive item of its kind. */
    void addUsingItem(const World& world, int itemID, double now);
    /** Unequips an item. */
    void removeUsingItem(int itemID);
    /** Drops an owned item that has expired at now (unequipping it first). */
    void removeItem(const World& world, int itemID, double now);
    /** The owned entry of an item, or null. */
    BoughtItemVO* findBoughtItem(int itemID);

    bool operator==(const LeagueStatusVO&) const = default;
};
