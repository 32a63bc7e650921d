/*
 * Turns the state of a career into inbox mails. excute stores the career and world pointers, loads
 * the history and then runs the rules one after another; each rule tests its condition and calls
 * sendMail, which drops a type already in the list. Many rules can therefore hold again round
 * after round without sending twice. The league and cup rules first ask isLeague or isCup, which
 * look at the session's last fixture and the occasion. The rules use the stored pointers without a
 * null check, so they must run from excute.
 */
#include "career/HandleMailCommand.h"

#include "career/HistoryParser.h"
#include "career/MakeHistroyVOUtil.h"
#include "core/Cookie.h"
#include "core/career/CookieForHistory.h"
#include "core/career/LeagueSession.h"
#include "core/career/MailVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

/** The salary times a factor in single precision, cut toward zero. */
int truncated(int salary, float factor) {
    // The fraction is dropped: a salary of 101 times 1.5 is 151.5 and gives 151.
    return static_cast<int>(static_cast<float>(salary) * factor);
}

/** The salary times a factor in single precision, to the nearest whole number (halves to even). */
int rounded(int salary, float factor) {
    // Halves go to the even neighbour: 101 times 1.5 gives 152, while 103 times 1.5 is 154.5 and
    // gives 154.
    return static_cast<int>(std::nearbyint(static_cast<float>(salary) * factor));
}

/** The fixture of the user's last match, none when no session or fixture exists. */
const EncounterVO* lastFixture() {
    if (!LeagueSession::hasInstance()) return nullptr;
    // The raw pointer does not keep the fixture alive, so callers read it at once and do not store
    // it.
    return LeagueSession::instance().evo().get();
}

}  // namespace

void HandleMailCommand::excute(const World& world, LeagueStatusVO& career) {
    vo_ = &career;
    world_ = &world;
    // This must come before the gift rules, which take an empty list as a sign that no season has
    // been finished. A slot without history also yields an empty list.
    histroy = CookieForHistory::getHistory(vo_, vo_->saveSlotID).value_or(std::vector<HistroyVO>{});
    sendJoinWCCondition();
    sendJoinNationalTeam();
    sendMailForFreeGems();
    sendMailForFreeShoes();
    sendMailForReview();
    sendMailForHalfChampion();
    sendMailForOwnScorer();
    sendMailForHatTrick();
    sendMailForWins();
    sendMailForStarMan();
    sendMailForLoses();
    sendMailForPerformance();
    sendMailForBestPlayer();
    sendMailForCupChampion();
    sendMailForEndOfCup();
    // Raised even when no rule added a mail; listeners see the career before the caller has saved
    // it.
    onExcuted(*vo_);
}

void HandleMailCommand::sendMail(const std::string& type, int coin, int itemID, int gemNum, int freeRound) {
    // The type alone decides: a second run of three wins sends nothing while the first CLUB_WIN_3
    // mail is still listed, whatever its award was.
    if (!vo_ || isSentBefore(type)) return;
    MailVO m;
    m.type = type;
    m.awardCoins = coin;
    m.itemID = itemID;
    m.awardGems = gemNum;
    m.team = vo_->myTeam;
    // The id is the list size before the append, so the first mail gets 0 and the third gets 2. It
    // matches the index as long as no mail is removed from the list.
    m.id = static_cast<int>(vo_->mails.size());
    m.freeRound = freeRound;
    m.startRound = vo_->round;
    vo_->mails.push_back(m);
}

bool HandleMailCommand::isSentBefore(const std::string& type) const {
    return vo_ && std::any_of(vo_->mails.begin(), vo_->mails.end(), [&](const MailVO& m) { return m.type == type; });
}

int HandleMailCommand::getCupEndAward(const CupStatusVO& cvo, int myTeam) const {
    // Half a salary is the fallback for a placing without a case below. A cup winner does not get
    // this far, because sendMailForEndOfCup turns champions away first.
    float factor = 0.5f;
    switch (CupSimulator::getOrder(*world_, myTeam, &cvo)) {
        case 2:
            factor = 4;
            break;
        case 3:
            factor = 3;
            break;
        case 4:
            factor = 2;
            break;
        case 8:
            factor = 1;
            break;
        case 16:
            factor = 0.8f;
            break;
        default:
            break;
    }
    // Rounded up, so a salary of 101 pays 81 coins at order 16 and 51 at the fallback.
    return static_cast<int>(std::ceil(static_cast<float>(salary()) * factor));
}

namespace {

/** Records from the newest back while they pass the test and belong to the club. */
int clubStreak(const LeagueStatusVO* vo, const std::function<bool(const RoundRecords&)>& test) {
    if (!vo) return 0;
    int n = 0;
    for (auto it = vo->records.rbegin(); it != vo->records.rend(); ++it) {
        // The first failing record ends the count: win, loss, win, win from oldest to newest gives
        // a winning streak of 2. Older runs do not matter.
        if (it->myTeam != vo->myTeam || !test(*it)) break;
        ++n;
    }
    return n;
}

}  // namespace

int HandleMailCommand::continuseWinNum() const {
    // A win is worth 3 points and a defeat 0, so a draw ends both the winning and the losing
    // streak.
    return clubStreak(vo_, [](const RoundRecords& r) { return r.points == 3; });
}
int HandleMailCommand::continuseLoseNum() const {
    return clubStreak(vo_, [](const RoundRecords& r) { return r.points == 0; });
}
int HandleMailCommand::continuseGoalNum() const {
    return clubStreak(vo_, [](const RoundRecords& r) { return r.playerGoals > 0; });
}
int HandleMailCommand::continuseAssistNum() const {
    return clubStreak(vo_, [](const RoundRecords& r) { return r.assist > 0; });
}
int HandleMailCommand::continuseNoGoalAndAssitNum() const {
    return clubStreak(vo_, [](const RoundRecords& r) { return r.playerGoals == 0 && r.assist == 0; });
}

int HandleMailCommand::starManNum() const {
    if (!vo_) return 0;
    return static_cast<int>(
        std::count_if(vo_->records.begin(), vo_->records.end(), [](const RoundRecords& r) { return r.isStarMan; }));
}

bool HandleMailCommand::isLeague() const {
    const EncounterVO* evo = lastFixture();
    // The occasion and the null check come first, so a season start or a missing fixture gives
    // false before the fixture is read. An event fixture counts as neither league nor cup.
    return occasion_ == Occasion::ROUND_END && evo && !evo->isEvent() && evo->isLeague();
}

bool HandleMailCommand::isCup() const {
    const EncounterVO* evo = lastFixture();
    return occasion_ == Occasion::ROUND_END && evo && !evo->isEvent() && evo->isCup();
}

int HandleMailCommand::salary() const {
    // Without a contract the salary-priced mails are still sent, but with 0 coins.
    return vo_ && vo_->myContract ? vo_->myContract->salary : 0;
}

int HandleMailCommand::totalRounds() const {
    LeagueVOPtr league = vo_ ? world_->leagues.getLeagueVOByIndex(vo_->myLeagueIndex) : nullptr;
    return league ? league->totalRounds : 0;
}

// Rules 1 to 5: the call-up, the first-season gifts and the rating request.

void HandleMailCommand::sendJoinWCCondition() {
    // Testing for round 8 or later, not exactly 8, still sends the mail when no run took place in
    // that round. A myNationalTeam of 0 means no national side, so this rule and the next exclude
    // each other.
    if (vo_->myNationalTeam == 0 && vo_->year() == WC_CONDITION_YEAR && vo_->round >= WC_CONDITION_ROUND)
        sendMail(MailVO::JOIN_WC_CONDITION, 0, WC_CONDITION_ITEM, 0, WC_CONDITION_ITEM_ROUNDS);
}

void HandleMailCommand::sendJoinNationalTeam() {
    if (vo_->myNationalTeam == 0) return;
    // One national cup is enough, so the search stops at the first. A cup without configuration is
    // passed over.
    for (const CupStatusVO* cup : CupSimulator::getAllJoinedCups(*vo_, vo_->myNationalTeam)) {
        CupVOPtr conf = world_->cups.getCupVO(cup->cupID);
        if (conf && conf->isNationalMatch) {
            sendMail(MailVO::JOIN_NATIONAL_TEAM, 0, 0, 0, DEFAULT_FREE_ROUND);
            return;
        }
    }
}

void HandleMailCommand::sendMailForFreeGems() {
    // The round must match exactly: the gift is not made up for later if the rules do not run in
    // round 1.
    if (vo_->season <= 1 && vo_->round == 1 && histroy.empty())
        sendMail(MailVO::FREE_GEMS, 0, 0, FREE_GEMS_NUM, DEFAULT_FREE_ROUND);
}

void HandleMailCommand::sendMailForFreeShoes() {
    // The first season only, also when the history was lost.
    if (vo_->season <= 1 && vo_->round == FREE_SHOES_ROUND && histroy.empty())
        sendMail(MailVO::FREE_SHOES, 0, FREE_SHOES_ITEM, 0, DEFAULT_FREE_ROUND);
}

void HandleMailCommand::sendMailForReview() {
    if (vo_->coin < REVIEW_MIN_COIN || vo_->energy < REVIEW_MIN_ENERGY || vo_->round < REVIEW_MIN_ROUND ||
        Cookie::isReviewd())
        return;
    const std::vector<RoundRecords>& records = vo_->records;
    // Needed before the loop, since size() is unsigned and size() - 2 would wrap around with fewer
    // records.
    if (records.size() < 2) return;
    for (size_t k = 1; k <= 2; ++k) {
        const RoundRecords& r = records[records.size() - k];
        // Both of the last two records must be wins with a goal or assist by the user: 2-1 with
        // one assist passes, 1-1 with a goal does not.
        if (r.myTeamGoals <= r.opponentGoals || (r.playerGoals < 1 && r.assist < 1)) return;
    }
    sendMail(MailVO::REVIEW, REVIEW_COINS, 0, 0, DEFAULT_FREE_ROUND);
    // A device-wide flag shared with the challenge levels' prompt: asked once per installation.
    Cookie::setIsReviewd(true);
}

// Rules 6 to 21: the league, after a league match.

void HandleMailCommand::sendMailForHalfChampion() {
    // Integer division sets the halfway round: 19 of 38, and 16 of 33. The test holds in that
    // round only, so a club that takes the lead a round later gets nothing.
    if (!isLeague() || vo_->round != totalRounds() / 2) return;
    const std::vector<TeamStatusVO> table = StatisticsUtil::getSortedTeams(*vo_, vo_->myLeagueIndex);
    if (!table.empty() && table.front().id == vo_->myTeam)
        sendMail(MailVO::CLUB_HALF_CHAMPION, salary(), 0, 0, DEFAULT_FREE_ROUND);
}

void HandleMailCommand::sendMailForOwnScorer() {
    // With 38 rounds this opens at round 24 and stays open, so the mail goes out whenever the user
    // first leads the scorers after that.
    if (isLeague() && vo_->round >= totalRounds() / 2 + OWN_SCORER_ROUNDS_AFTER_HALF &&
        StatisticsUtil::isTopScorerInTeam(*vo_))
        sendMail(MailVO::CLUB_OWN_SCORER, salary(), 0, 0, DEFAULT_FREE_ROUND);
}

void HandleMailCommand::sendMailForHatTrick() {
    // The newest record stands for the match just played. Without isLeague, a cup match would be
    // judged by an earlier league record.
    if (isLeague() && !vo_->records.empty() && vo_->records.back().playerGoals >= 3)
        sendMail(MailVO::CLUB_HAT_TRICK, salary(), 0, 0, DEFAULT_FREE_ROUND);
}

void HandleMailCommand::sendMailForWins() {
    if (!isLeague()) return;
    const int wins = continuseWinNum(), s = salary();
    // Only the exact lengths pay, so a streak of 4 sends nothing. A salary of 1000 brings 1000,
    // 1500 and 2000 coins.
    if (wins == 3) sendMail(MailVO::CLUB_WIN_3, truncated(s, 1.0f), 0, 0, DEFAULT_FREE_ROUND);
    if (wins == 5) sendMail(MailVO::CLUB_WIN_5, truncated(s, 1.5f), 0, 0, DEFAULT_FREE_ROUND);
    if (wins == 10) sendMail(MailVO::CLUB_WIN_10, truncated(s, 2.0f), 0, 0, DEFAULT_FREE_ROUND);
}

void HandleMailCommand::sendMailForStarMan() {
    if (!isLeague()) return;
    const int stars = starManNum(), s = salary();
    // The total stays at 5 through later matches without an award, so this test can hold for many
    // rounds; sendMail's type check prevents repeats.
    if (stars == 5) sendMail(MailVO::CLUB_STAR_MAN_5, rounded(s, 1.0f), 0, 0, DEFAULT_FREE_ROUND);
    if (stars == 10) sendMail(MailVO::CLUB_STAR_MAN_10, rounded(s, 1.5f), 0, 0, DEFAULT_FREE_ROUND);
    if (stars == 20) sendMail(MailVO::CLUB_STAR_MAN_20, rounded(s, 2.0f), 0, 0, DEFAULT_FREE_ROUND);
}

void HandleMailCommand::sendMailForLoses() {
    if (!isLeague()) return;
    const int loses = continuseLoseNum();
    if (loses != 3 && loses != 5) return;
    // A club in the top three at its third defeat in a row gets no mail then, and the next chance
    // is the fifth defeat.
    if (StatisticsUtil::teamOrder(*vo_) <= LOSE_SAFE_ORDER) return;
    sendMail(loses == 3 ? MailVO::CLUB_LOSE_3 : MailVO::CLUB_LOSE_5, 0, 0, 0, DEFAULT_FREE_ROUND);
}

void HandleMailCommand::sendMailForPerformance() {
    if (!isLeague()) return;
    // The longer run counts and the two are not combined: 2 matches with goals and 4 with assists
    // give 4.
    const int run = std::max(continuseGoalNum(), continuseAssistNum()), s = salary();
    struct Step {
        int run;
        const std::string& type;
        float factor;
    };
    const Step steps[] = {{3, MailVO::CLUB_POOR_PERFORMENCE, 1.0f},
                          {6, MailVO::CLUB_GOOD_PERFORMENCE, 1.2f},
                          {10, MailVO::CLUB_GREAT_PERFORMENCE, 1.5f},
                          {15, MailVO::CLUB_AMAZING_PERFORMENCE, 1.8f},
                          {20, MailVO::CLUB_PERFECT_PERFORMENCE, 2.0f}};
    // Each step reached is tried, the lowest first. At a run of 6 with the mail for 3 already
    // listed, only the second goes out, with 1200 coins for a salary of 1000.
    for (const Step& step : steps)
        if (run >= step.run) sendMail(step.type, rounded(s, step.factor), 0, 0, DEFAULT_FREE_ROUND);
}

// Rule 22: the season's honour, once every league round is played.

void HandleMailCommand::sendMailForBestPlayer() {
    // The season's history is built only once isAllSeasonEnd holds. There is no isLeague test, so
    // the honour can still come after a later cup match; passing vo_ makes the parser wait for the
    // user's cups to end.
    if (vo_->isAllSeasonEnd(*world_) &&
        HistoryParser(*world_, MakeHistroyVOUtil::make(*world_, *vo_)).isBestPlayerOfYear(vo_))
        sendMail(MailVO::BEST_PLAYER, rounded(salary(), 5.0f), 0, 0, DEFAULT_FREE_ROUND);
}

// Rules 23 to 25: the cups, after a cup match.

void HandleMailCommand::sendMailForCupChampion() {
    if (!isCup()) return;
    auto champion = [this](int side, const std::string& type) {
        if (side == 0) return;
        const std::vector<const CupStatusVO*> cups = CupSimulator::getAllJoinedCups(*vo_, side);
        // Only the first joined cup of the side is examined; the emptiness test must stay ahead of
        // front().
        if (cups.empty() || CupSimulator::getCupChampion(*world_, cups.front()) != side) return;
        CupVOPtr conf = world_->cups.getCupVO(cups.front()->cupID);
        sendMail(type, 0, 0, conf ? conf->awardGems : 0, DEFAULT_FREE_ROUND);
    };
    // Club and national side are both checked after any cup match. Their separate mail types let
    // one season hold both.
    champion(vo_->myTeam, MailVO::CUP_CHAMPION_LEAGUE);
    champion(vo_->myNationalTeam, MailVO::CUP_CHAMPION_NATION);
}

void HandleMailCommand::sendMailForEndOfCup() {
    if (!isCup()) return;
    // The fixture is read without a null check because isCup has just confirmed that there is one.
    const CupStatusVO* cup = CupSimulator::getCupStatusVO(lastFixture()->cupID, *vo_);
    if (!cup) return;  // the fixture's cup is not held this season
    const int side = CupSimulator::getMyTeamByCup(*world_, *cup, *vo_);
    if (side == 0 || !CupSimulator::isTeamJoinedCup(side, cup)) return;
    // The side must be out of the cup without having won it, since a winner gets the champion mail
    // instead.
    if (!CupSimulator::isCupEndForTeam(*world_, *vo_, side, cup->cupID) ||
        CupSimulator::getCupChampion(*world_, cup) == side)
        return;
    CupVOPtr conf = world_->cups.getCupVO(cup->cupID);
    const bool national = conf && conf->isNationalMatch;
    sendMail(national ? MailVO::CUP_END_NATION : MailVO::CUP_END_LEAGUE, getCupEndAward(*cup, side), 0, 0,
             DEFAULT_FREE_ROUND);
}
