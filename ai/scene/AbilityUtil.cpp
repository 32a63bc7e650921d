/*
 * Turns a snapshot of the match into the numbers the keeper, the opponents' field players and the
 * dribble duel play with. AbilityInputs::now() takes the snapshot once, and the rules then read
 * only that copy plus random draws, so a later goal or round change needs a new object. League
 * rules mostly blend between two limits by opponent strength, the keeper's academy rules by
 * training progress, and other modes take fixed bases. The init methods write the results into the
 * AI states.
 */
#include "ai/scene/AbilityUtil.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

#include "ai/scene/keeper/KeeperAI.h"
#include "ai/scene/keeper/KeeperHoldBallAI.h"
#include "core/GlobalSetting.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/SKillDataUtil.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>

using eng::Mathf;

namespace {
constexpr int LEAGUE = static_cast<int>(GameMode::LEAGUE);
constexpr int ACADEMY = static_cast<int>(GameMode::ACADEMY);

// Converts mixed arguments such as (0, 0.2f) to float, so the draw is fractional and not a whole
// number.
float Random(float a, float b) {
    return eng::Random::range(a, b);
}
}  // namespace

AbilityInputs AbilityInputs::now() {
    AbilityInputs in;
    in.mode = static_cast<int>(GameSession::sceneAttempt().mode);
    MatchSimulator* sim = MatchSimulator::instance.get();
    in.haveSimulator = sim != nullptr;
    if (sim) {
        // Without a simulator or a matching team, a keeps its default 0.2.
        if (TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(sim->enemeyTeam(),
                                                                     CookieForLeague::currentLeagueData().get()))
            in.a = t->clampledAblity() / 100;
        if (sim->result) {
            in.haveResult = true;
            // The result is stored by team slot, so it is swapped when the user is team 2: at 1:3
            // he then leads and L is 2.
            bool first = sim->team1() == sim->myTeam();
            int mine = first ? sim->result->team1Goals : sim->result->team2Goals;
            int theirs = first ? sim->result->team2Goals : sim->result->team1Goals;
            in.L = mine - theirs;
        }
    }
    // Grows up to 50 goals and stays tiny: 25 goals give 0.005, so academy values move at most 1%
    // of the way between their limits.
    in.g = Mathf::clamp01(static_cast<float>(GameSession::sceneAttempt().goalNum) / 50.0f) / 100.0f;
    if (const auto& d = CookieForLeague::currentLeagueData()) {
        in.haveCareer = true;
        in.season = d->season;
        in.round = d->round;
        if (LeagueSession::hasInstance()) {
            const auto& evo = LeagueSession::instance().evo();
            if (evo && evo->isLeague())
                if (LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(d->myLeagueIndex))
                    in.leagueDifficulty = l->difficulty;
        }
    }
    in.keeperReactMultiper = GlobalSetting::keeperReactMultiper;
    if (LevelData* ld = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level)) {
        in.isFreeKick = ld->isFreeKick();
        in.isCornor = ld->isCornor();
    }
    in.dribbleRatio = SKillDataUtil::dribbleRatio(World::loadedItems(), CookieForLeague::currentLeagueData().get());
    return in;
}

// ---- Keeper.

float InitKeeperAbility::harderRatio() const {
    if (in.mode != LEAGUE || !in.haveResult) return 1;
    int D = -in.L;
    // Only a trailing user gets a slower keeper here; a leading or level one falls through to the
    // next block. In season 1, round 5, one goal behind gives 1.2 and one ahead 0.85, while in
    // rounds 1 to 3 a lead changes nothing.
    if (in.haveCareer && in.season <= 2 && in.round <= 8) {
        if (D > 1) return 1.35f;
        if (D == 1) return 1.2f;
    }
    if (!in.haveCareer || in.season >= 2 || in.round >= 4) {
        if (in.L > 2) return 0.6f;
        if (in.L == 2) return 0.75f;
        if (in.L == 1) return 0.85f;
        return 1;
    }
    return 1;
}

float InitKeeperAbility::reactDelay() const {
    // b keeps the undiminished base for the comparison near the end. With difficulty 3 and a =
    // 0.5, d is 0.265; with no other factor the draw makes it 0.265 to 0.465 before the score
    // factor.
    float b = 0.65f, d;
    if (in.mode == LEAGUE) {
        if (in.leagueDifficulty == 2) b = 0.58f;
        if (in.leagueDifficulty == 3) b = 0.43f;
        d = Mathf::lerp(b, 0.1f, in.a);
        if (in.isFreeKick && in.haveCareer) {
            // Both factors apply up to round 7, together 1.44; rounds 8 to 10 get 1.2.
            if (in.season == 1 && in.round <= 10) d *= 1.2f;
            if (in.season == 1 && in.round <= 7) d *= 1.2f;
            if (d < 0.35f) d = Random(0.1f, 0.35f);
        }
    } else if (in.mode == ACADEMY) {
        d = Mathf::lerp(0.65f, 0.1f, in.g);
    } else {
        d = 0.65f;
    }
    if (in.isCornor) d *= 0.35f;
    d *= in.keeperReactMultiper;
    // The extra is skipped once the factors have lifted d above its base, as when 0.54 * 1.44 =
    // 0.78 exceeds 0.65.
    if (d <= b) d += Random(0, 0.2f);
    return d * harderRatio();
}

float InitKeeperAbility::maxRunSpd() const {
    if (in.mode == LEAGUE) return Mathf::lerp(3.4f, 4.25f, in.a);
    if (in.mode == ACADEMY) return Mathf::lerp(3.4f, 4.25f, in.g);
    return 3.4f;
}

float InitKeeperAbility::maxJumpSpd() const {
    if (in.mode == LEAGUE) return Mathf::lerp(5.5f, 6.5f, in.a);
    if (in.mode == ACADEMY) return Mathf::lerp(5.5f, 6.5f, in.g);
    return Mathf::lerp(5.5f, 6.5f, 0.5f);
}

float InitKeeperAbility::reactDis() const {
    if (in.mode == LEAGUE) {
        // Strength plays no part in these rounds: round 1 gives 4.5, raised to 5, and round 10
        // gives 8.6.
        if (in.haveCareer && in.season <= 1 && in.round <= 10) return std::clamp((in.round + 9) / 2.2f, 5.0f, 9.0f);
        // The draw can undercut the lower limit, hence the clamp: a = 0.2 gives 10.4, and 10.4 *
        // 0.8 = 8.3 becomes 9.
        return std::clamp(Mathf::lerp(9, 16, in.a) * Random(0.8f, 1), 9.0f, 16.0f);
    }
    if (in.mode == ACADEMY) return Mathf::lerp(9, 16, in.g);
    return Mathf::lerp(9, 16, 0.5f);
}

float InitKeeperAbility::holdBallSpd() const {
    if (in.mode == LEAGUE) return Mathf::lerp(16, 30, in.a) * Random(0.8f, 1.2f);
    if (in.mode == ACADEMY) return Mathf::lerp(16, 30, in.g) * Random(0.8f, 1.2f);
    return 16 * Random(0.8f, 1.2f);
}

// Delay and distance can contain random draws, so calling this again may change a keeper's numbers
// even with the same inputs.
void InitKeeperAbility::init(KeeperAI& ai) {
    ai.reactDelay = reactDelay();
    ai.maxRunSpd = maxRunSpd();
    ai.maxJumpSpd = maxJumpSpd();
    ai.reactDis = reactDis();
}

void InitKeeperAbility::initHoldBallSpd(KeeperHoldBallAI& ai) {
    ai.holdBallSpd = holdBallSpd();
}

// ---- Opponent field players.

float InitEnemeyPlayerAbility::harderRatio() const {
    if (in.mode != LEAGUE || !in.haveResult) return 1;
    if (in.L > 2) return 0.6f;
    if (in.L == 2) return 0.75f;
    if (in.L == 1) return 0.85f;
    return 1;
}

float InitEnemeyPlayerAbility::reactTime() const {
    if (in.mode != LEAGUE) return 0.75f * harderRatio();
    // Up to round 6 of season 1 strength is ignored; a two-goal lead then gives 1.125 * 0.75 =
    // 0.84 s.
    float t = (in.haveCareer && in.season == 1 && in.round <= 6) ? 1.125f : Mathf::lerp(0.75f, 0.15f, in.a);
    return t * harderRatio();
}

float InitEnemeyPlayerAbility::taclePassReactDis() const {
    return in.mode == LEAGUE ? Mathf::lerp(5, 8, in.a) : 8;
}
float InitEnemeyPlayerAbility::maxSpd() const {
    return in.mode == LEAGUE ? Mathf::lerp(4, 4.8f, in.a) : 4;
}
float InitEnemeyPlayerAbility::slideTackeRatio() const {
    // Depends on the simulator and not on the mode; a = 0.2 gives 0.12, raised to 0.2.
    return in.haveSimulator ? std::clamp(in.a * 0.6f, 0.2f, 0.8f) : 0.5f;
}
float InitEnemeyPlayerAbility::collideBallNoReactTime() const {
    return in.mode == LEAGUE ? Mathf::lerp(0.8f, 0.35f, in.a) : 0.8f;
}

// ---- Dribble duel.

float InitDribblingAIAiblity::goodRatio() const {
    float v = 0.13f;
    if (in.haveCareer && in.season == 1) v = in.round <= 5 ? 0.18f : 0.13f;
    // The early-career value is only the starting point of the blend: 0.18 with a = 0.5 ends at
    // 0.13.
    if (in.mode == LEAGUE) v = Mathf::lerp(v, 0.08f, in.a);
    return v;
}

float InitDribblingAIAiblity::slowRatio() const {
    float base = 0.8f;
    if (in.haveCareer && in.season == 1) base = in.round <= 8 ? 0.45f : 0.8f;
    // A better dribbling ratio pulls the value down to 0.3: from base 0.8, a ratio of 0.5 gives
    // 0.55. Outside the league the base is not used.
    return in.mode == LEAGUE ? Mathf::lerp(base, 0.3f, in.dribbleRatio) : 0.3f;
}
