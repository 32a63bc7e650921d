/*
 * Draws one kick situation at random within limits set by the career and its difficulty rules.
 * Pass and dribble requests branch off at once to their own builders; shots and set pieces run
 * through a sequence in which later rules overwrite earlier draws, so the order of the blocks
 * matters. Each path fills a fresh LevelData and hands it to the LeagueSituation as its last step,
 * so the current situation stays in place while the next is being built. The camera cycle index in
 * that record is the state carried from one chance to the next.
 */
#include "kickscene/LeagueLevelManager.h"

#include "engine/core/Random.h"

#include "core/career/LeagueStatusVO.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "kickscene/DifficultyUtil.h"
#include "kickscene/placement/PlayerPosForCornor.h"
#include "kickscene/placement/PlayerPosForPass.h"
#include "kickscene/placement/PlayerPosForShoot.h"

#include <algorithm>
#include <vector>

using eng::Random;

namespace {

/** The pitch look cycles 1, 2, 3, 4 with the round. */
int groundForRound(const LeagueStatusVO* career) {
    // Round 1 gives look 2, round 3 gives 4 and round 4 gives 1; without a career it is 2.
    return (career ? career->round : 1) % 4 + 1;
}

/** One of a .. b, both ends possible. */
int oneOf(int a, int b) {
    // The integer range leaves out its upper end, hence b + 1: oneOf(3, 4) draws from 3 and 4.
    return Random::range(a, b + 1);
}

/** The cameras of pass and dribble chances. */
CamType passCam() {
    static constexpr CamType cams[] = {CamType::FORWARD, CamType::LEFT_SIDE, CamType::RIGHT_SIDE};
    return cams[Random::range(0, 3)];
}

}  // namespace

void LeagueLevelManager::generate(const World& world, const LevelDataCondition& c, const MatchPart& match,
                                  LeagueSituation& into) {
    // Returning here leaves the camera cycle untouched, and the request's isGT and isEasyShoot are
    // not used.
    if (c.kickType == KickType::PASS) return generateDataForPass(world, match, into);
    if (c.kickType == KickType::DRIBBLE) return generateDataForDribble(world, match, into);

    auto vo = std::make_shared<LevelData>();
    vo->isGT = c.isGT;
    vo->kickType = c.kickType;
    const LeagueStatusVO* career = match.career;
    const int S = career ? career->season : 1, R = career ? career->round : 1;
    const int D = DifficultyUtil::LeagueDifficulty(world, career, match.fixture);

    // Camera: the cycle advances on every chance, even when a later rule replaces it.
    vo->camType = camTypes[static_cast<size_t>(into.nextCamTypeDex)];
    into.nextCamTypeDex = (into.nextCamTypeDex + 1) % 4;
    vo->forwardCamType = forwardCamTypes[static_cast<size_t>(Random::range(0, 4))];
    if (vo->isGT) {
        vo->camType = CamType::FORWARD;
        vo->forwardCamType = ForwardCamType::MIDDLE;
    }
    vo->haveKeeper = true;

    // Ball spread, keeper, ground, wind.
    const bool narrow = Random::value() < 0.5f || c.isEasyShoot;
    // The ratios are half widths across and depth from the goal line; easy shots always get the
    // narrow spread.
    const float xMax = narrow ? 0.5f : 0.6f, zMax = narrow ? 0.45f : 0.8f;
    vo->ballPos.x = Random::range(-xMax, xMax);
    vo->ballPos.z = Random::range(0.31f, zMax);
    if (vo->isNormal()) {
        const float m = Random::value() < 0.5f ? 2.0f : 1.0f;
        // With m = 1 the keeper starts 1.25 to 3.75 m out, with m = 2 up to 6.25 m; a goal attempt
        // replaces this with 1.25 to 3.125 m.
        vo->keeperDis = Random::range(0.0f, m) * 2.5f + 1.25f;
        if (vo->isGT) vo->keeperDis = Random::range(0.5f, 1.25f) * 2.5f;
    }
    vo->groundID = groundForRound(career);
    if (Random::value() < 0.45f) setWind(*vo, career);

    if (vo->isPenalty()) {
        vo->camType = CamType::FORWARD;
        vo->forwardCamType = ForwardCamType::MIDDLE;
    }
    if (vo->isFreeKick()) {
        vo->ballPos = {Random::range(-0.5f, 0.5f), 0, Random::range(0.3f, 0.45f)};
        // A chance without a career counts as season 1, round 1, so it gets this tighter and
        // closer spread too.
        if (S == 1 && R <= 12) vo->ballPos = {Random::range(-0.35f, 0.35f), 0, Random::range(0.28f, 0.35f)};
        vo->playerWallNum = 6;
        vo->keeperDis = Random::range(0.0f, 0.5f) * 2.5f + 1.25f;
    }
    // Drawn before the kind of kick is tested, so free kicks and penalties use up a draw as well
    // and still end with 0.
    const bool comeDraw = Random::value() < 0.5f;
    vo->ballComeTime = comeDraw && !vo->isFreeKick() && !vo->isPenalty() ? 1.0f : 0.0f;

    if (vo->isNormal()) {
        // About nine shots in ten take this branch; easy shots and goal attempts always do.
        if (Random::value() > 0.1f || c.isEasyShoot || vo->isGT) {
            const int e = oneOf(0, 1);
            int friendNum = 0, defenderNum = 0;
            bool noMates = false;
            bool* buffWorked = match.teammateBuffWorked;
            // The buff applies once per match through the shared flag. With a null flag there is
            // nothing to record its use, so it is limited only by extraTeammate.
            if (!(buffWorked && *buffWorked) && ShoesBuff::extraTeammate(world.items(), career)) {
                if (buffWorked) *buffWorked = true;
                friendNum = 2;
                defenderNum = DifficultyUtil::getShootDefenderNum(world, career, match.fixture);
            } else {
                friendNum = Random::value() > 0.1f ? e : 2;
                defenderNum = DifficultyUtil::getShootDefenderNum(world, career, match.fixture);
                if (friendNum == 0 || DifficultyUtil::noFriendForShoot(career)) {
                    // A lone kicker faces at most 3 or 4 defenders: a count of 6 is cut to the
                    // draw, a count of 2 stays 2.
                    defenderNum = std::min(oneOf(3, 4), defenderNum);
                    friendNum = 0;
                    noMates = true;
                }
            }
            // The first match wins: a goal attempt outranks an easy shot, which outranks having no
            // team-mates.
            const int ballPosType = vo->isGT        ? PlayerPosForShoot::BALL_DIS_GT
                                    : c.isEasyShoot ? PlayerPosForShoot::BALL_DIS_EASY
                                    : noMates       ? PlayerPosForShoot::BALL_DIS_NEAR
                                                    : PlayerPosForShoot::BALL_DIS_RANDOM;
            // There are at least as many opponents as team-mates: 2 team-mates and 1 defender give
            // 2 opponents.
            const int enemeyNum = std::max(friendNum, defenderNum);
            PlayerPosForShoot(friendNum, enemeyNum, *vo, ballPosType, D, c.isEasyShoot);
        } else {
            // The keeper off his line: a far ball and opponents back on the goal line.
            const int friendNum = oneOf(0, 1);
            const int enemeyNum = oneOf(2, 3);
            PlayerPosForShoot(friendNum, enemeyNum, *vo, PlayerPosForShoot::BALL_DIS_FAR, D, false);
            // Replaces the distance drawn earlier with 7.5 to 13.75 m, after the placement has run
            // with the old value.
            vo->keeperDis = Random::range(2.0f, 4.5f) * 2.5f + 2.5f;
            // Must follow the placement, because it appends to the opponents and checks how many
            // there already are.
            setDoorLineEnemey(oneOf(0, 1), *vo);
        }
    }
    if (vo->isCornor() || vo->isSideLine()) {
        const int eNum = DifficultyUtil::getCornorEnemeyNum(world, career, match.fixture);
        const int f = DifficultyUtil::getPassFriendNum(world, career);
        // Only corners use the drawn team-mate count; a ball from the side line gets exactly one.
        PlayerPosForCornor(*vo, vo->isCornor() ? f : 1, eNum, vo->isCornor(), PlayerPosForCornor::CORNOR_RANDOM,
                           DifficultyUtil::getCornorDifficulty(world, career, match.fixture));
    }
    if (vo->isNormal()) vo->bullEye = true;
    into.replace(std::move(vo));
}

void LeagueLevelManager::setWind(LevelData& vo, const LeagueStatusVO* career) {
    vo.wind = Random::range(0.0f, 1.0f);
    const float dx = Random::range(-1.0f, 1.0f);
    const float dz = Random::range(-1.0f, 1.0f);
    // The direction is horizontal and the strength sets the length: wind 0.5 gives 0.5 × 0.8 + 0.2
    // = 0.6.
    vo.windVel = eng::Vec3(dx, 0, dz).normalized() * (vo.wind * WIND_SCALE + WIND_BASE);
    // Both fields are cleared together, since the base strength would otherwise leave a push of
    // 0.2 at wind 0.
    if (!DifficultyUtil::useWind(career)) {
        vo.wind = 0;
        vo.windVel = {0, 0, 0};
    }
}

void LeagueLevelManager::setDoorLineEnemey(int num, LevelData& data) {
    /** Goal-line spots: x ratios from the near post side inwards, left and right. */
    static constexpr float LEFT_FAR = -0.4014706f, LEFT_NEAR = -0.2007353f;
    static constexpr float RIGHT_NEAR = 0.2007353f, RIGHT_FAR = 0.4014706f;
    std::vector<int> slots = {0, 1, 2, 3, 4, 5};
    const bool firstRight = Random::value() < 0.5f;
    for (int i = 0; i < num && !slots.empty(); ++i) {
        const size_t pick = static_cast<size_t>(Random::range(0, static_cast<int>(slots.size())));
        const int b = slots[pick];
        // A slot number is used once across both sides, so a slot taken on the left is not offered
        // on the right.
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(pick));
        const float z = Random::range(0.02f, 0.15f);
        const bool right = (i % 2 == 0) ? firstRight : !firstRight;
        // Spots are added only while there are fewer than five opponents; a skipped one has still
        // used its draws.
        if (data.enemeys.size() > 4) continue;
        const float t = static_cast<float>(b) / 5.0f;
        // Slot 2 gives t = 0.4, so x is about 0.281 on the right or -0.321 on the left.
        const float x = right ? RIGHT_NEAR + (RIGHT_FAR - RIGHT_NEAR) * t : LEFT_FAR + (LEFT_NEAR - LEFT_FAR) * t;
        data.enemeys.push_back({x, 0, z});
    }
}

void LeagueLevelManager::generateDataForPass(const World& world, const MatchPart& match, LeagueSituation& into) {
    const LeagueStatusVO* career = match.career;
    auto vo = std::make_shared<LevelData>();
    vo->camType = passCam();
    vo->forwardCamType = forwardCamTypes[static_cast<size_t>(Random::range(0, 4))];
    vo->haveKeeper = false;
    vo->kickType = KickType::PASS;
    vo->groundID = groundForRound(career);
    vo->bullEye = false;
    // Passes draw a wind every time, unlike shots, which do so 45% of the time.
    setWind(*vo, career);
    vo->ballNoDribble = false;
    vo->ballComeTime = 1;
    if (DifficultyUtil::ballDontMoveInPass(world, career, match.fixture)) {
        vo->ballNoDribble = true;
        vo->ballComeTime = 0;
    }
    const int friendNum = DifficultyUtil::getPassFriendNum(world, career);
    const int defenderNum = DifficultyUtil::getPassDefenderNum(world, career, match.fixture);
    const int difficulty = DifficultyUtil::getPassDifficulty(world, career, match.fixture);
    // An empty chanceSeed is tested first because calling an empty std::function throws.
    PlayerPosForPass(friendNum, defenderNum, *vo, difficulty, match.chanceSeed ? match.chanceSeed() : 0);
    into.replace(std::move(vo));
}

void LeagueLevelManager::generateDataForDribble(const World& world, const MatchPart& match, LeagueSituation& into) {
    const LeagueStatusVO* career = match.career;
    auto vo = std::make_shared<LevelData>();
    vo->camType = passCam();
    vo->forwardCamType = forwardCamTypes[static_cast<size_t>(Random::range(0, 4))];
    vo->haveKeeper = false;
    vo->kickType = KickType::DRIBBLE;
    vo->groundID = groundForRound(career);
    vo->bullEye = false;
    const int n = DifficultyUtil::getDribbleDefenderNum(world, career, match.fixture);
    // Only the number of opponents is set here, all at the origin. The clamp keeps a negative
    // count from turning into a huge size.
    vo->enemeys.assign(static_cast<size_t>(std::max(0, n)), eng::Vec3(0, 0, 0));
    vo->ballPos = {Random::range(-0.5f, 0.5f), 0, Random::range(0.7f, 0.8f)};
    into.replace(std::move(vo));
}
