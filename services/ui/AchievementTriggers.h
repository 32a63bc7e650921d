#pragma once
// Where the career's achievements are earned. The kick scene reports its own
// (goals, assists, passes, dribbles, own goals) as its banners show; these
// are the conditions the career screens test when their moment comes, so
// each screen makes one call and the rules live in one place.

#include <string>

struct CupVO;

/** The career's achievement conditions (static). */
class AchievementTriggers {
public:
    /** Star rating a club must exceed for the top-club achievement. */
    static constexpr int TOP_CLUB_STARS = 8;
    /** Star-man rounds the season's records must exceed for the star-man achievement. */
    static constexpr int STAR_MAN_ROUNDS = 9;

    /** A round-end screen closed: after the first round of season 1 (the career's round counter 1, or 2
     *  once the round's runner moved it on), the first contract. */
    static void onRoundScreenClosed();
    /** The post-match rewards were taken: the match's goals and assists count towards 1000 and 500,
     *  and a man of the match with more than 9 star-man rounds this season is a star man. */
    static void onMatchRewardsTaken(int goals, int assists, bool manOfMatch);
    /** A contract with a club was accepted (seasonEnd: at the season-end review): the top club
     *  (stars above 8, season-end only), loyalty (the club of the newest two recorded seasons),
     *  local hero (of the newest four) and, for a season-end contract, one of the 20 seasons. */
    static void onContractAccepted(int clubID, bool seasonEnd);
    /** The season-end card shows the league title and/or the league's top scorer. */
    static void onSeasonEndCard(bool leagueTitle, bool topScorer);
    /** The cup-end card shows the cup's title and/or its top scorer. */
    static void onCupEndCard(bool cupTitle, bool topScorer);
    /** The cup-end card closes; a champion of a cup that has its own achievement gets it. */
    static void onCupEndCardClosed(const CupVO& cup, bool champion);
    /** The award of a best-player-of-the-year mail was taken. */
    static void onGoldenBallTaken();
    /** An item was bought with coins or gems, or shoes were handed over after a purchase. */
    static void onItemBought();

    /** The achievement of winning a cup: the national cups by zone (0 the world, 1 the northern,
     *  2 the southern, 3 the eastern nations), and the Champions Cup (1), the Federation Shield (6)
     *  and the Austral Cup (7); empty for any other cup. */
    static std::string cupTitleAchievement(const CupVO& cup);
};
